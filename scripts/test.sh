#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
cd "${NBL_BUILD_DIR:-$here/build}"
ctest --output-on-failure --timeout 600

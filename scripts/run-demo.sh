#!/usr/bin/env bash
# Installs what is missing, builds, lays out a copy of demo/ with the program in it under the build
# folder (the repository stays clean) and starts it there. Arguments go to the program: none starts
# the account manager, -cfg the configurator.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
# Only what the demo runs: the program, the windowed bot's stand-in and the reference database.
"$here/scripts/build.sh" nbl nbl-bot-standin nbl_demo_db
build=${NBL_BUILD_DIR:-$here/build}
run=$build/demo-run
if [ ! -d "$run" ] || [ "${NBL_FRESH_DEMO:-0}" = 1 ]; then
  rm -rf "$run"
  cp -r "$here/demo" "$run"
fi
# Copies, not links: the program's root is the folder of the real program file.
# Replaced by a rename, so a copy that is still running does not stand in the way.
put() { cp "$1" "$2.new" && mv -f "$2.new" "$2"; }
put "$build/nbl" "$run/nbl"
mkdir -p "$run/Data"
put "$build/demo-rodb.db" "$run/Data/rodb.db"
mkdir -p "$run/tools"
put "$build/tools/nbl-bot-standin" "$run/tools/nbl-bot-standin"
cd "$run"
exec ./nbl "$@"

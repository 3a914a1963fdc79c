#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format (Debian's) makes of it; FIX=1 rewrites them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v clang-format >/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang-format >/dev/null
fi
cd "$here"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${FIX:-0}" = 1 ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/nbl-format.$$; then
  grep -E '^[^ ].*(warning|error):' /tmp/nbl-format.$$ | head -20
  echo "clang-format: the files above are not formatted; run FIX=1 scripts/check-format.sh"
  rm -f /tmp/nbl-format.$$
  exit 1
fi
rm -f /tmp/nbl-format.$$
echo "format: ${#files[@]} files as clang-format makes them"

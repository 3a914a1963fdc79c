#!/usr/bin/env bash
# Configures and builds into build/ (or $NBL_BUILD_DIR). Arguments name targets to build (default: all).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${NBL_BUILD_DIR:-$here/build}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the checkout, so another clone of the same sources finds the cached objects.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here} CCACHE_NOHASHDIR=1
fi
# NBL_WERROR=1 (CI) makes every compiler warning an error.
werror=-DNBL_WERROR=OFF
[ "${NBL_WERROR:-0}" = 1 ] && werror=-DNBL_WERROR=ON
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$werror" "${launcher[@]}" ${NBL_CMAKE_ARGS:-} >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" "${targets[@]}"

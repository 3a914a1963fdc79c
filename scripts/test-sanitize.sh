#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs them
# all, real-window ones included, with the leak checker on.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${NBL_ASAN_BUILD_DIR:-$here/build-asan}
"$here/scripts/deps.sh"
NBL_BUILD_DIR=$build NBL_CMAKE_ARGS="-DNBL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug" "$here/scripts/build.sh"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp
cd "$build"
ctest --output-on-failure --timeout 600

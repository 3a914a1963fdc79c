#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/fuzz_*.cpp) with clang into build-fuzz/ and runs each for a bounded
# time (SECONDS_EACH, default 60), starting from the demo's and the bot's own files. Exits non-zero when
# a target crashes, leaks, hangs or breaks a property it checks (it aborts then). TARGETS limits the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${NBL_FUZZ_BUILD_DIR:-$here/build-fuzz}
seconds=${SECONDS_EACH:-60}
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
fi
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the checkout, so another clone of the same sources finds the cached objects.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here} CCACHE_NOHASHDIR=1
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNBL_FUZZ=ON -DNBL_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
targets=${TARGETS:-$(cd "$here/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')}
cmake --build "$build" $(for t in $targets; do printf -- '--target %s ' "$t"; done)
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
cp "$here"/demo/control/*.txt "$here"/demo/data/nimset.cfg "$seeds"/
for f in "$here"/demo/tables/*.txt; do cp "$f" "$seeds/tables-$(basename "$f")"; done
for f in "$here"/../shared/openkore/*/control/{config,items_control}.txt; do
  [ -f "$f" ] && cp "$f" "$seeds/$(basename "$(dirname "$(dirname "$f")")")-$(basename "$f")"
done
if [ -d "$here/fuzz/seeds" ]; then cp "$here"/fuzz/seeds/* "$seeds"/; fi
failed=()
for target in $targets; do
  corpus=$(mktemp -d)
  cp "$seeds"/* "$corpus"/
  log=$(mktemp)
  echo "== $target, ${seconds}s"
  status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="$build/$target-" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?
  grep -E "^(stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|.*deadly signal|.*Test unit written)" "$log" || :
  if [ "$status" -ne 0 ]; then
    echo "!! $target failed (exit $status); its output:"
    tail -n 60 "$log"
    failed+=("$target")
  fi
  rm -rf "$corpus" "$log"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}"
  exit 1
fi
echo "fuzzing passed:" $targets

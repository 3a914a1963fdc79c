#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a bounded time
# (SECONDS_EACH, default 60), starting from the demo's and the bot's own files.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-fuzz
seconds=${SECONDS_EACH:-60}
command -v clang++ >/dev/null || { sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo; $sudo apt-get install -y -qq clang libclang-rt-14-dev >/dev/null; }
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNBL_FUZZ=ON -DNBL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_text fuzz_config
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
cp "$here"/demo/control/*.txt "$here"/demo/data/nimset.cfg "$seeds"/
for f in "$here"/../shared/openkore/*/control/config.txt; do
  [ -f "$f" ] && cp "$f" "$seeds/$(basename "$(dirname "$(dirname "$f")")")-config.txt"
done
for target in fuzz_text fuzz_config; do
  corpus=$(mktemp -d)
  cp "$seeds"/* "$corpus"/
  echo "== $target, ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="$build/" -max_len=65536 -timeout=10 -print_final_stats=1 "$corpus" 2>&1 \
    | grep -E "^(stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" || true
  rm -rf "$corpus"
done

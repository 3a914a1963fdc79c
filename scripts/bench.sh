#!/usr/bin/env bash
# Benchmarks, each against a baseline measured in the same run. Runs under a private Xvfb.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${NBL_BUILD_DIR:-$here/build}
runs=${RUNS:-15}
"$here/scripts/build.sh" >/dev/null
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp -r "$here/demo/." "$root/"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

bench_startup() {
  python3 - "$build/bench/nbl_bench_startup" "$root" "$runs" <<'PY'
import subprocess, sys, time, statistics
exe, root, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
def measure(args):
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        subprocess.run([exe] + args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append((time.perf_counter() - t) * 1000)
    return statistics.median(times)
measure(["bare"])  # warm the caches
bare = measure(["bare"])
nbl = measure(["nbl", root])
print(f"startup: bare Qt window {bare:.1f} ms, configurator loaded on demo/ {nbl:.1f} ms, "
      f"ratio {nbl / bare:.2f}x (median of {runs})")
PY
}

if [ -n "${DISPLAY:-}" ]; then
  bench_startup
  [ -x "$build/bench/nbl_bench_config" ] && "$build/bench/nbl_bench_config"
else
  export -f bench_startup
  export build root runs
  "$here/tests/e2e/with-xvfb.sh" bash -c 'bench_startup; [ -x "$build/bench/nbl_bench_config" ] && "$build/bench/nbl_bench_config" || true'
fi

#!/usr/bin/env bash
# Benchmarks, each against a baseline measured in the same run. Runs under a private Xvfb.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/lib-processes.sh"
build=${NBL_BUILD_DIR:-$here/build}
runs=${RUNS:-15}

# bench_startup [EXE ROOT [LAUNCHER]]: the configurator's start against a bare window, whole processes.
bench_startup() {
  python3 - "${1:-$build/bench/nbl_bench_startup}" "${2:-$root}" "$runs" "${3:-}" <<'PY'
import subprocess, sys, time, statistics
exe, root, runs, launcher = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
prefix = [launcher] if launcher else []
def measure(args):
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        subprocess.run(prefix + [exe] + args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append((time.perf_counter() - t) * 1000)
    return statistics.median(times)
measure(["bare"])  # warm the caches
bare = measure(["bare"])
nbl = measure(["nbl", root])
print(f"startup: bare Qt window {bare:.1f} ms, configurator loaded on demo/ {nbl:.1f} ms, "
      f"ratio {nbl / bare:.2f}x (median of {runs})")
PY
}

# bench_startup_languages: the configurator's start with English and Portuguese picked, against Russian.
bench_startup_languages() {
  python3 - "$build/bench/nbl_bench_startup" "$root" "$runs" <<'PY'
import os, shutil, subprocess, sys, tempfile, time, statistics
exe, root, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
def copy(language):
    d = tempfile.mkdtemp()
    shutil.copytree(root, d, dirs_exist_ok=True)
    with open(os.path.join(d, "data", "nbl.ini"), "w") as f:
        f.write(f"[ui]\nlanguage={language}\n")
    return d
def once(r):
    t = time.perf_counter()
    subprocess.run([exe, "nbl", r], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - t) * 1000
roots = {l: copy(l) for l in ("ru", "en", "pt_BR")}
once(roots["ru"])  # warm the caches
# Taken in turns, so that the machine's other work weighs on each language alike.
times = {l: [] for l in roots}
for _ in range(runs):
    for l, r in roots.items():
        times[l].append(once(r))
ru = statistics.median(times["ru"])
for l in ("en", "pt_BR"):
    t = statistics.median(times[l])
    print(f"startup in {l}: {t:.1f} ms against {ru:.1f} ms in ru, ratio {t / ru:.2f}x (median of {runs})")
for d in roots.values():
    shutil.rmtree(d)
PY
}

# `bench.sh --windows`: the Windows programs under Wine, both sides of each ratio Windows programs.
if [ "${1:-}" = "--windows" ]; then
  wbuild=${NBL_BUILD_WINDOWS_DIR:-$here/build-windows}
  bash "$here/scripts/build-qt-mingw.sh" >/dev/null
  cmake -S "$here" -B "$wbuild" --preset windows-cross -DNBL_BUILD_BENCH=ON >/dev/null
  cmake --build "$wbuild" --target nbl_bench_startup nbl_bench_copy >/dev/null
  source "$here/scripts/lib-wine.sh"
  wine_begin
  wroot=$(mktemp -d)
  cp -r "$here/demo/." "$wroot/"
  bench_startup "$wbuild/bench/nbl_bench_startup.exe" "$wroot" wine | sed 's/^/Windows, under Wine: /'
  wine "$wbuild/bench/nbl_bench_copy.exe" 2>/dev/null | sed 's/^/Windows, under Wine: /'
  rm -rf "$wroot"
  exit 0
fi

"$here/scripts/build.sh" >/dev/null
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp -r "$here/demo/." "$root/"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# A console start on the bot stand-in, from the click on "Консольный Запуск" to the manager's end
# (the bot's window, its retitle and the 5 s the hook stays in included).
bench_console_start() {
  local total=0 n=${START_RUNS:-3}
  for i in $(seq "$n"); do
    local dir
    dir=$(mktemp -d)
    cp -r "$here/demo/." "$dir/"
    cp "$build/nbl" "$dir/nbl"
    (cd "$dir" && ./nbl) & local pid=$!
    local mgr=""
    for _ in $(seq 100); do mgr=$(xdotool search --name 'NBL: Менеджер' 2>/dev/null | head -1); [ -n "$mgr" ] && break; sleep 0.1; done
    local t0 t1
    t0=$(date +%s%N)
    xdotool mousemove --window "$mgr" 196 124 click 1
    wait "$pid"
    t1=$(date +%s%N)
    total=$((total + (t1 - t0) / 1000000))
    end_processes_in "$dir"
    rm -rf "$dir"
  done
  echo "console start on the stand-in: $((total / n)) ms from the click to the manager's end (mean of $n; 5000 ms of it is the hook's fixed stay)"
}

# Every other benchmark program prints its own figures against its own baseline.
bench_programs() {
  for b in "$build"/bench/nbl_bench_*; do
    case "$(basename "$b")" in nbl_bench_startup | *.exe) continue ;; esac
    if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi
  done
}

all() {
  bench_startup
  bench_startup_languages
  bench_programs
  bench_console_start
}

if [ -n "${DISPLAY:-}" ]; then
  all
else
  export -f bench_startup bench_startup_languages bench_programs bench_console_start all end_processes_in
  export build root runs here
  "$here/tests/e2e/with-xvfb.sh" bash -c all
fi

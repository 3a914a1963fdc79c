#!/usr/bin/env bash
# Starts the program under a private Xvfb on a copy of demo/ and saves screenshots into shots/:
# every page of the configurator, and the account manager.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/lib-processes.sh"
build=${NBL_BUILD_DIR:-$here/build}
out=${1:-$here/shots}
mkdir -p "$out"
if [ -z "${NBL_IN_XVFB:-}" ]; then
  NBL_IN_XVFB=1 exec "$here/tests/e2e/with-xvfb.sh" "$0" "$out"
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp -r "$here/demo/." "$root/"
cp "$build/nbl" "$root/nbl"
mkdir -p "$root/Data" && cp "$build/demo-rodb.db" "$root/Data/rodb.db"
export LANG=C.UTF-8
shoot() { sleep "${2:-0.6}"; import -window root "$out/$1.png"; }

cd "$root"
# SHOTS="items questions" takes only those parts of scripts/shots.d (and not the pages below).
if [ -z "${SHOTS:-}" ]; then
./nbl -cfg & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
win=$(xdotool search --name 'NBL: config.txt' | head -1)
# The tab bar's tabs, left to right; their centres are read from the window by clicking through them.
for i in 0 1 2 3 4 5; do
  xdotool key --window "$win" ctrl+Tab 2>/dev/null || true
done
names=(main party skills trade macros teleport)
for i in 0 1 2 3 4 5; do
  [ "$i" -gt 0 ] && xdotool windowfocus --sync "$win" key ctrl+Tab
  shoot "cfg-$i-${names[$i]}"
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
fi

# Each area's own windows: scripts/shots.d/*.sh, run here with $root, $build, $out and shoot().
for part in "$here"/scripts/shots.d/*.sh; do
  [ -f "$part" ] || continue
  if [ -n "${SHOTS:-}" ] && [[ " $SHOTS " != *" $(basename "$part" .sh) "* ]]; then continue; fi
  # A fresh copy of the demo for each part, so that no part sees another's changes.
  fresh=$(mktemp -d)
  cp -r "$here/demo/." "$fresh/"
  cp "$root/nbl" "$fresh/nbl"
  [ -f "$root/Data/rodb.db" ] && mkdir -p "$fresh/Data" && cp "$root/Data/rodb.db" "$fresh/Data/"
  ( cd "$fresh" && source "$part" )
  end_processes_in "$fresh"
  rm -rf "$fresh"
done
[ -n "${SHOTS:-}" ] && { echo "screenshots in $out"; exit 0; }

./nbl & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: Менеджер' >/dev/null 2>&1 && break; sleep 0.2; done
mgr=$(xdotool search --name 'NBL: Менеджер' | head -1)
shoot manager-collapsed
xdotool mousemove --window "$mgr" 320 124 click 1
shoot manager-expanded
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# The round trip's console half: the manager starts the bot stand-in, which then reloads.
mkdir -p tools
cp "$build/tools/nbl-bot-standin" tools/
./nbl & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: Менеджер' >/dev/null 2>&1 && break; sleep 0.2; done
mgr=$(xdotool search --name 'NBL: Менеджер' | head -1)
xdotool mousemove --window "$mgr" 196 124 click 1
wait "$pid" 2>/dev/null || true
bot=$(xdotool search --name 'OpenKore stand-in' | head -1)
xdotool windowmove "$bot" 100 100
xdotool windowfocus --sync "$bot" type --delay 20 $'reload all\n'
shoot console-standin 1
end_processes_in "$root"
echo "screenshots in $out"

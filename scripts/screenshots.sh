#!/usr/bin/env bash
# Starts the program under a private Xvfb on a copy of demo/ and saves screenshots into shots/:
# every page of the configurator, and the account manager.
# With interface languages as arguments (scripts/screenshots.sh ru en pt_BR), once per language into
# shots/<lang>/, each with that language picked in data/nbl.ini, the open "Язык" menus too.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/lib-processes.sh"
build=${NBL_BUILD_DIR:-$here/build}
if [ $# -gt 0 ] && [[ " ru en pt_BR " == *" $1 "* ]]; then
  for lang in "$@"; do
    NBL_SHOT_LANGUAGE=$lang bash "$0" "$here/shots/$lang"
  done
  exit 0
fi
out=${1:-$here/shots}
mkdir -p "$out"
if [ -z "${NBL_IN_XVFB:-}" ]; then
  NBL_IN_XVFB=1 exec "$here/tests/e2e/with-xvfb.sh" "$0" "$out"
fi
lang=${NBL_SHOT_LANGUAGE:-}
pick() { [ -z "$lang" ] || printf '[ui]\nlanguage=%s\n' "$lang" >"$1/data/nbl.ini"; }
# A program's one visible window, found by its process: titles change with the language.
window_of() {
  local w=""
  for _ in $(seq 50); do
    w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1) && [ -n "$w" ] && break
    sleep 0.2
  done
  echo "$w"
}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp -r "$here/demo/." "$root/"
pick "$root"
cp "$build/nbl" "$root/nbl"
mkdir -p "$root/Data" && cp "$build/demo-rodb.db" "$root/Data/rodb.db"
export LANG=C.UTF-8
shoot() { sleep "${2:-0.6}"; import -window root "$out/$1.png"; }
# The configurator on its macro tab, the window at X Y and a click into the editor at CX CY: sets
# cfg_pid and cfg_win.
open_macro_tab() {
  ./nbl -cfg & cfg_pid=$!
  for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
  cfg_win=$(xdotool search --name 'NBL: config.txt' | head -1)
  xdotool windowmove "$cfg_win" "$1" "$2"
  xdotool windowfocus --sync "$cfg_win"
  for _ in 1 2 3 4; do xdotool key --window "$cfg_win" ctrl+Tab; sleep 0.2; done
  xdotool mousemove --window "$cfg_win" "$3" "$4" click 1
}

cd "$root"
# SHOTS="items questions" takes only those parts of scripts/shots.d (and not the pages below).
if [ -z "${SHOTS:-}" ]; then
./nbl -cfg & pid=$!
win=$(window_of "$pid")
# The tab bar's tabs, left to right; their centres are read from the window by clicking through them.
for i in 0 1 2 3 4 5; do
  xdotool key --window "$win" ctrl+Tab 2>/dev/null || true
done
names=(main party skills trade macros teleport)
for i in 0 1 2 3 4 5; do
  [ "$i" -gt 0 ] && xdotool windowfocus --sync "$win" key ctrl+Tab
  shoot "cfg-$i-${names[$i]}"
done
# "Настройки" open on its third entry, "Язык", and that submenu.
xdotool mousemove --window "$win" 30 10 click 1
sleep 0.3
xdotool key Down Down Down Right
shoot cfg-language-menu
xdotool key Escape Escape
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
  pick "$fresh"
  cp "$root/nbl" "$fresh/nbl"
  [ -f "$root/Data/rodb.db" ] && mkdir -p "$fresh/Data" && cp "$root/Data/rodb.db" "$fresh/Data/"
  # A part that looks for a window by a Russian title finds none in another language: it is reported.
  ( cd "$fresh" && source "$part" ) || echo "$(basename "$part"): failed" >&2
  end_processes_in "$fresh"
  rm -rf "$fresh"
done
[ -n "${SHOTS:-}" ] && { echo "screenshots in $out"; exit 0; }

./nbl & pid=$!
mgr=$(window_of "$pid")
shoot manager-collapsed
xdotool mousemove --window "$mgr" 320 124 click 1
shoot manager-expanded
# "Язык" at 8, 22 in the settings' group, below the collapsed part.
xdotool mousemove --window "$mgr" 40 178 click 1
shoot manager-language-menu
xdotool key Escape
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# The round trip's console half: the manager starts the bot stand-in, which then reloads.
mkdir -p tools
cp "$build/tools/nbl-bot-standin" tools/
./nbl & pid=$!
mgr=$(window_of "$pid")
xdotool mousemove --window "$mgr" 196 124 click 1
wait "$pid" 2>/dev/null || true
bot=$(xdotool search --name 'OpenKore stand-in' | head -1)
xdotool windowmove "$bot" 100 100
xdotool windowfocus --sync "$bot" type --delay 20 $'reload all\n'
shoot console-standin 1
end_processes_in "$root"
echo "screenshots in $out"

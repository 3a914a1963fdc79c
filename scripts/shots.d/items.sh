# The item windows on a reference database imported from today's OpenKore tables, and the item editor
# on today's items_control.txt. Sourced by scripts/screenshots.sh inside a copy of demo/.
shared="$here/../shared/openkore/current"
if [ -d "$shared" ]; then
  imp=$(mktemp -d)
  mkdir -p "$imp/tables" "$imp/control"
  for e in "$shared"/tables/*; do ln -s "$e" "$imp/tables/"; done
  rm "$imp/tables/servers.txt"
  master=$(sed -n 's/^master //p' control/config.txt | head -1 | tr -d '\r')
  printf '[%s]\naddTableFolders translated/kRO_english;rRO\n' "$master" >"$imp/tables/servers.txt"
  printf 'master %s\n' "$master" >"$imp/control/config.txt"
  ./nbl -import "$imp" --out "$PWD/Data/rodb.db" >/dev/null
  rm -rf "$imp"
  cp "$shared/control/items_control.txt" control/items_control.txt
fi
./nbl -cfg & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
win=$(xdotool search --name 'NBL: config.txt' | head -1)
xdotool windowmove "$win" 0 0
sleep 0.5
# The trade tab, then each opener. The page's layout follows the language, so the openers on it are
# reached by the keyboard (the tab order is the same in every language); the buttons along the foot by
# their places from the window's edges.
eval "$(xdotool getwindowgeometry --shell "$win")"
right=$WIDTH
for _ in 1 2 3; do xdotool windowfocus --sync "$win" key ctrl+Tab; done
shoot items-0-trade-tab
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
# Tool windows of the process other than the main window.
tools() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win" || true; }
hideTools() { for w in $(tools); do xdotool windowunmap "$w"; done; }
# "Контроль вещей..": the thirteenth stop of the page.
xdotool key --delay 30 --repeat 13 Tab
xdotool key space
sleep 0.5
for w in $(tools); do xdotool windowmove "$w" 600 60; done
shoot items-1-item-control 1
hideTools
# "Выбрать.." of the NPC to sell to: three stops back.
xdotool windowfocus --sync "$win" key --delay 30 shift+Tab shift+Tab shift+Tab space
shoot items-2-trader-sell-point 1
click 66 635
shoot items-3-item-list 1
click $((right - 21)) 635
shoot items-4-help-getkafra
click $((right - 21)) 635
hideTools
# The purchase tab: Ctrl+Tab from its memo.
click 300 450
xdotool key ctrl+Tab
click 66 635
xdotool type --delay 40 'Red'
shoot items-5-trader-purchase 1
click $((right - 21)) 635
shoot items-6-help-npc
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

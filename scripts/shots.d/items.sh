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
# The trade tab, then each opener by its place on the page.
for _ in 1 2 3; do xdotool windowfocus --sync "$win" key ctrl+Tab; done
shoot items-0-trade-tab
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
hideAll() { for n in "$@"; do for w in $(xdotool search --name "$n" 2>/dev/null); do xdotool windowunmap "$w"; done; done; }
click 584 232
sleep 0.5
xdotool search --name 'NBL: items_control' windowmove 600 60
shoot items-1-item-control 1
xdotool search --name 'NBL: items_control' windowunmap
click 583 130
shoot items-2-trader-sell-point 1
click 66 635
shoot items-3-item-list 1
click 734 635
shoot items-4-help-getkafra
click 734 635
# The item list, found by the process: its title is in the language shown.
for w in $(xdotool search --onlyvisible --pid "$pid" | grep -vx "$win"); do xdotool windowunmap "$w"; done
click 219 336
click 66 635
xdotool type --delay 40 'Red'
shoot items-5-trader-purchase 1
click 734 635
shoot items-6-help-npc
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

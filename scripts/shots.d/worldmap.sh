# The world map picker (first showing, the chart's end, Kafra mode) and the about box, opened as a
# user opens them; the main window's controls are clicked at their places on the demo's layout.
# The picker, found by the process: its title is in the language shown.
picker() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win" | tail -1; }
./nbl -cfg & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
win=$(xdotool search --name 'NBL: config.txt' | head -1)
sleep 0.5
# "Выбрать.." beside the lock map, first tab
xdotool mousemove --window "$win" 583 92 click 1
for _ in $(seq 50); do [ -n "$(picker)" ] && break; sleep 0.2; done
shoot worldmap-1-first 1
map=$(picker)
xdotool mousemove --window "$map" 500 450 click --repeat 40 --delay 20 5
shoot worldmap-2-chart-end
# "Выбрать.." beside the Kafra place on the trade tab; the change of tab closes the picker first
for _ in 1 2 3; do xdotool windowfocus --sync "$win" key ctrl+Tab; done
xdotool mousemove --window "$win" 211 130 click 1
shoot worldmap-3-kafra 1
# The "K" of prontera 146 86 (Button7): its tooltip and the status line name the place; a click puts
# the place into the field and the picker closes.
map=$(picker)
xdotool mousemove --window "$map" 514 518
shoot worldmap-3-kafra-hover 1.5
xdotool click 1
shoot worldmap-4-kafra-picked
# "Справка" → "О программе", reached from "Настройки" by the keys: the menus' places change with the
# language.
xdotool windowfocus --sync "$win" mousemove --window "$win" 30 8 click 1
sleep 0.5
xdotool key Right
sleep 0.3
xdotool key Down Return
shoot about 1
xdotool key Escape
sleep 0.3
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

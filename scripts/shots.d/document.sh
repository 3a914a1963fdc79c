# What a save says: the keys it added at the file's end, and a Windows-1251 file written as UTF-8.
# Sourced by scripts/screenshots.sh inside a copy of demo/.
open_cfg() {
  ./nbl -cfg & pid=$!
  for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
  win=$(xdotool search --name 'NBL: config.txt' | head -1)
  xdotool windowmove "$win" 100 60
  sleep 0.5
}
close_cfg() {
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
# attackLooters is missing from the file: ticking its box appends the line at the save.
grep -v '^attackLooters' control/config.txt >control/config.new && mv control/config.new control/config.txt
open_cfg
xdotool mousemove --window "$win" 33 217 click 1
xdotool windowfocus --sync "$win" key ctrl+alt+s
shoot document-1-key-added 0.8
close_cfg
# The same file saved by an old editor in Windows-1251: said at the load, converted by the save.
iconv -f UTF-8 -t CP1251 control/config.txt >control/config.new && mv control/config.new control/config.txt
open_cfg
shoot document-2-windows-1251-loaded 0.3
xdotool windowfocus --sync "$win" key ctrl+alt+s
shoot document-3-windows-1251-saved 0.8
close_cfg

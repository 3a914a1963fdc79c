# The safety net: the preview of a save in both modes, the restore window, a merge with a conflict.
# Sourced by scripts/screenshots.sh inside a copy of demo/.
./nbl -cfg & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
win=$(xdotool search --name 'NBL: config.txt' | head -1)
xdotool windowmove "$win" 100 60
sleep 0.5
# "Настройки" → the n-th entry.
menu() {
  xdotool mousemove --window "$win" 40 12 click 1
  sleep 0.3
  xdotool key --repeat "$1" Down
  xdotool key Return
}
# An edit and a save (the file before it becomes a version), then an edit not yet saved.
xdotool mousemove --window "$win" 33 217 click 1
xdotool windowfocus --sync "$win" key ctrl+alt+s
sleep 0.8
xdotool mousemove --window "$win" 33 217 click 1
sleep 0.3
# "Показать изменения"
menu 3
sleep 0.8
changes=$(xdotool search --name 'NBL: Изменения при сохранении' | head -1)
xdotool windowmove "$changes" 60 40
shoot safety-1-preview-side-by-side 0.8
xdotool mousemove --window "$changes" 120 22 click 1
shoot safety-2-preview-one-list 0.8
xdotool windowclose "$changes" 2>/dev/null || xdotool key --window "$changes" Escape
sleep 0.3
# "Резервные копии.."
menu 5
sleep 0.8
backups=$(xdotool search --name 'NBL: Резервные копии' | head -1)
xdotool windowmove "$backups" 60 40
shoot safety-3-restore 0.8
xdotool key --window "$backups" Escape
xdotool windowunmap "$backups" 2>/dev/null || true
sleep 0.3
# The bot writes the line the window changed: the save's question, then the merge on Enter.
sed -i 's/^attackLooters .*/attackLooters 2\r/' control/config.txt
xdotool windowfocus --sync "$win" key ctrl+alt+s
shoot safety-4-changed-on-disk 0.8
xdotool key Return
sleep 0.8
merge=$(xdotool search --name 'NBL: Объединение изменений' | head -1)
xdotool windowmove "$merge" 40 30
shoot safety-5-merge-conflict 0.8
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
# A load that fails offers the versions kept of the file.
mv control/config.txt control/config.txt.away
./nbl -cfg & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL - Nimbrel' >/dev/null 2>&1 && break; sleep 0.2; done
shoot safety-6-failed-load 0.8
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
mv control/config.txt.away control/config.txt

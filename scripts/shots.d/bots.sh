# The group of bots: the manager's entries, the group window with a running bot and conflicts, the
# start's question, the export's preview. Sourced by scripts/screenshots.sh inside a copy of demo/.
mkdir -p accounts/Default accounts/Second accounts/Third data/bots logs
for p in Default Second Third; do cp -r control "accounts/$p/"; done
printf 'bindIp 10.0.0.9\npassword hunter22\n' >>accounts/Default/control/config.txt
sed -i 's/^username .*/username third_one/' accounts/Third/control/config.txt
printf 'bindIp 10.0.0.9\n' >>accounts/Third/control/config.txt
./nbl & pid=$!
mgr=$(window_of "$pid")
# A window the manager opened besides the ones named: found by the process, since titles change with
# the language.
opened() {
  local w=""
  for _ in $(seq 25); do
    w=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx -e "$mgr" "${@/#/-e}" | tail -1) && [ -n "$w" ] && break
    sleep 0.2
  done
  echo "$w"
}
xdotool windowmove "$mgr" 20 20
sleep 0.4
# Second runs: its record names a live window (the manager's own, for the picture).
printf 'kind=console\nwindow=%s\nstart=2027-01-02T12:00:00\nreload=\nlogs=logs/Second\n' "$mgr" >data/bots/Second.cfg
xdotool mousemove --window "$mgr" 60 20 click 3
shoot bots-1-manager-menu 0.6
xdotool key Escape
xdotool mousemove --window "$mgr" 320 124 click 1
shoot bots-2-manager-button 0.6
xdotool mousemove --window "$mgr" 84 413 click 1
sleep 1
bots=$(opened)
xdotool windowmove "$bots" 400 20
sleep 0.5
# Tick Default and Third from the keyboard (first column, rows 1 and 3).
xdotool mousemove --window "$bots" 120 50 click 1
xdotool key --window "$bots" ctrl+Home space Down Down space
shoot bots-3-group-conflicts 0.8
# The console start of the ticked ones asks about the running bot's account.
xdotool mousemove --window "$bots" 180 438 click 1
shoot bots-4-start-question 0.8
xdotool key Escape
sleep 0.3
# The batch edit of the ticked ones: one option, the preview per profile.
xdotool mousemove --window "$bots" 314 438 click 1
sleep 1
batch=$(opened "$bots")
xdotool windowmove "$batch" 400 500
sleep 0.4
xdotool windowfocus --sync "$batch" type 'password'
xdotool key --window "$batch" Tab
xdotool type 'n3w-secret'
xdotool key --window "$batch" Tab space
shoot bots-4b-batch-preview 0.8
# Applied, then a second batch over the same profiles: the undo list holds both, newest first.
xdotool mousemove --window "$batch" 50 340 click 1
sleep 0.8
xdotool key Return
sleep 0.3
xdotool windowfocus --sync "$batch"
xdotool mousemove --window "$batch" 120 20 click 1
xdotool key ctrl+a
xdotool type 'attackAuto'
xdotool key --window "$batch" Tab Down Tab space
sleep 0.5
xdotool mousemove --window "$batch" 50 340 click 1
sleep 0.8
xdotool key Return
sleep 0.3
# The older batch's versions rotated away, and a damaged record: both said in the list.
oldest=$(ls data/bots/batches/*.json | head -1)
grep -o '"version": "[^"]*"' "$oldest" | cut -d'"' -f4 | while read -r v; do
  [ -n "$v" ] && rm -rf "data/backups/$v"
done
printf '{"time": ' >data/bots/batches/00000000-000000-000-001.json
xdotool mousemove --window "$bots" 450 438 click 1
sleep 1
undo=$(xdotool search --name 'NBL: Отмена изменения параметра' | head -1)
[ -n "$undo" ] && xdotool windowmove "$undo" 60 520
shoot bots-4c-undo-list 0.8
# Export of Default from the manager's list: where to (the dialog's suggestion), then the preview of
# every removal.
xdotool mousemove --window "$mgr" 60 8 click 3
sleep 0.5
xdotool key Down Down Return
sleep 1.2
xdotool key Return
shoot bots-5-export-preview 0.8
xdotool key Return
shoot bots-6-export-written 0.8
xdotool key Return
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

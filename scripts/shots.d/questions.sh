# The questions that keep edits and profiles from being lost, and the line that says a save worked.
# Sourced by scripts/screenshots.sh inside a copy of demo/.
./nbl -cfg & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
win=$(xdotool search --name 'NBL: config.txt' | head -1)
xdotool windowmove "$win" 100 60
sleep 0.5
# "Атаковать монстров, подбирающих ваш лут" on the first page, then a save.
xdotool mousemove --window "$win" 33 217 click 1
xdotool windowfocus --sync "$win" key ctrl+alt+s
shoot questions-1-saved 0.8
# A change, then Ctrl+X: the unsaved-changes question.
xdotool mousemove --window "$win" 33 217 click 1
xdotool windowfocus --sync "$win" key ctrl+x
shoot questions-2-unsaved 0.8
xdotool key Escape
sleep 0.3
# The bot rewrites config.txt meanwhile ("conf" command): the next save asks.
printf 'attackDistance 3\r\n' >>control/config.txt
xdotool windowfocus --sync "$win" key ctrl+alt+s
shoot questions-3-changed-on-disk 0.8
xdotool key Escape
sleep 0.3
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# The manager's delete question, on a second profile.
mkdir -p accounts
mkdir -p accounts/Default accounts/Second
cp -r control accounts/Default/ && cp -r control accounts/Second/
./nbl & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: Менеджер' >/dev/null 2>&1 && break; sleep 0.2; done
mgr=$(xdotool search --name 'NBL: Менеджер' | head -1)
xdotool windowmove "$mgr" 100 60
sleep 0.5
xdotool mousemove --window "$mgr" 60 26 click 1
xdotool mousemove --window "$mgr" 318 124 click 1
sleep 0.3
xdotool mousemove --window "$mgr" 196 413 click 1
shoot questions-4-delete-profile 0.8
xdotool key Escape
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# The skills tab: the four constructor pages, the skill browser with a profession chosen, and the four
# pages of the skill help. Sourced by scripts/screenshots.sh inside a copy of demo/ (with its reference
# database) under Xvfb; positions are the window's own, in its design layout.
./nbl -cfg & pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
win=$(xdotool search --name 'NBL: config.txt' | head -1)
# At the screen's left edge, so that the tool windows at its right edge fit on the screen.
xdotool windowmove --sync "$win" 0 40
eval "$(xdotool getwindowgeometry --shell "$win")"
# The window's width follows the language; the constructor keeps its width at the window's right edge.
right=$WIDTH
# The tab "Скиллы" (the third), then the constructor's four pages: Ctrl+Tab from its skill field.
for _ in 1 2; do xdotool windowfocus --sync "$win" key ctrl+Tab; done
xdotool mousemove --window "$win" $((right - 128)) 127 click 1
i=1
for page in attack combo self party; do
  [ "$i" -gt 1 ] && xdotool key ctrl+Tab
  shoot "skills-builder-$i-$page"
  i=$((i + 1))
done
# The browser beside the window, the fifth profession (Послушник) and its first skill chosen.
xdotool mousemove --window "$win" 70 629 click 1
sleep 0.8
# Found by the process, not by its title: that is in the language shown.
browser=$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$win" | tail -1)
# Moved back onto the screen: beside the widened main window it would stand partly off it.
xdotool windowmove --sync "$browser" 560 140
xdotool mousemove --window "$browser" 40 95 click 1
sleep 0.3
xdotool mousemove --window "$browser" 180 40 click 1
shoot skills-browser 0.8
xdotool key Escape
xdotool windowunmap "$browser" 2>/dev/null || true
# The help panel at the window's right edge; its radio buttons stand at its foot.
xdotool mousemove --window "$win" $((right - 460)) 630 click 1
shoot skills-help-1-attack
help=$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$win" | tail -1)
eval "$(xdotool getwindowgeometry --shell "$help")"
xdotool mousemove --window "$help" 20 $((HEIGHT - 14)) click 1
shoot skills-help-2-combo
xdotool mousemove --window "$help" $((WIDTH * 42 / 100 + 10)) $((HEIGHT - 33)) click 1
shoot skills-help-3-self
xdotool mousemove --window "$help" $((WIDTH * 42 / 100 + 10)) $((HEIGHT - 14)) click 1
shoot skills-help-4-party
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# The check, on a copy of the demo with a few user mistakes: the pane and the underlines in the macro
# editor, "Проверить" (F7) with TFCheck, and the framed lock map field.
sed -i 's/^lockMap prt_fild08/lockMap prt_fild8/; s/^attackSkillSlot Bash {/attackSkillSlot Bahs {/; s/^storageAuto_npc prontera 146 86/storageAuto_npc prontera 146/' control/config.txt
cat >> control/macros.txt <<'MACROS'

macro broken {
	if ($.hp < 50) do ss 28
	goto retry
	call nowhere
	sit down
} else {
}

automacro almostDead {
	hp < 50 %
	call broken
}

macro again {
	do macro reset
	log a; call broken
}
!include extra.txt
MACROS
printf 'macro extra {\n\tsit down\n}\n' > control/extra.txt
./nbl -cfg & check_pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
check_win=$(xdotool search --name 'NBL: config.txt' | head -1)
xdotool windowmove "$check_win" 0 0
xdotool windowfocus --sync "$check_win"
for _ in 1 2 3 4; do xdotool key --window "$check_win" ctrl+Tab; sleep 0.2; done
xdotool mousemove --window "$check_win" 420 200 click 1
xdotool key ctrl+End
shoot check-macro-pane 1.0
xdotool key F7
sleep 1
# By its process: the title follows the language.
check_dialog=$(xdotool search --onlyvisible --pid "$check_pid" 2>/dev/null | grep -vx "$check_win" | tail -1)
[ -n "$check_dialog" ] && xdotool windowmove "$check_dialog" 60 420
shoot check-tfcheck 0.8
# Out of the way rather than minimized: Xvfb has no window manager to minimize it.
[ -n "$check_dialog" ] && xdotool windowmove "$check_dialog" 60 660
xdotool windowfocus --sync "$check_win"
xdotool key --window "$check_win" ctrl+Tab ctrl+Tab
shoot check-framed-field 0.8
kill "$check_pid" 2>/dev/null || true
wait "$check_pid" 2>/dev/null || true

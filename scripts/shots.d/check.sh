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
open_macro_tab 0 0 420 200
xdotool key ctrl+End
shoot check-macro-pane 1.0
xdotool key F7
sleep 1
# By its process: the title follows the language.
check_dialog=$(xdotool search --onlyvisible --pid "$cfg_pid" 2>/dev/null | grep -vx "$cfg_win" | tail -1)
[ -n "$check_dialog" ] && xdotool windowmove "$check_dialog" 60 420
shoot check-tfcheck 0.8
# Out of the way rather than minimized: Xvfb has no window manager to minimize it.
[ -n "$check_dialog" ] && xdotool windowmove "$check_dialog" 60 660
xdotool windowfocus --sync "$cfg_win"
xdotool key --window "$cfg_win" ctrl+Tab ctrl+Tab
shoot check-framed-field 0.8
kill "$cfg_pid" 2>/dev/null || true
wait "$cfg_pid" 2>/dev/null || true

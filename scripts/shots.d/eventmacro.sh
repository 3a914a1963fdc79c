# The macro editor's check on a file config.txt gives to eventMacro: its pane and underlines.
sed -i '/^macro_file\|^eventMacro_file/d' control/config.txt
printf 'macro_file none.txt\neventMacro_file macros.txt\n' >> control/config.txt
cat > control/macros.txt <<'MACROS'
automacro lowHp {
	CurrentHP < 30%
	hp < 30%
	orphan kill
	call heal
}

automacro greet {
	PubMsg /hello/i
	PrivMsg /hi/
	call greetBack
}

macro heal {
	do is Red Potion
	sit
	goto again
} else {
}

macro my heal {
	log x
}
MACROS
open_macro_tab 0 0 420 200
xdotool key ctrl+Home
shoot eventmacro-pane 1.0
kill "$cfg_pid" 2>/dev/null || true
wait "$cfg_pid" 2>/dev/null || true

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
./nbl -cfg & em_pid=$!
for _ in $(seq 50); do xdotool search --name 'NBL: config.txt' >/dev/null 2>&1 && break; sleep 0.2; done
em_win=$(xdotool search --name 'NBL: config.txt' | head -1)
xdotool windowmove "$em_win" 0 0
xdotool windowfocus --sync "$em_win"
for _ in 1 2 3 4; do xdotool key --window "$em_win" ctrl+Tab; sleep 0.2; done
xdotool mousemove --window "$em_win" 420 200 click 1
xdotool key ctrl+Home
shoot eventmacro-pane 1.0
kill "$em_pid" 2>/dev/null || true
wait "$em_pid" 2>/dev/null || true

# The macro tab: colours and outline on the demo's macros.txt, and the completion list in three contexts
# (console commands after "do ", automacro conditions, a macro's variables and commands) and after "$.".
# At the screen's top, so that the lists open below the caret; the outline fills a second after the
# window's creation.
open_macro_tab 60 0 420 300
sleep 1.2
# Select a macro in the outline and jump to it, as a user would.
xdotool key ctrl+Home
shoot macros-colours-outline 0.3

# The line (1-based) of the demo's file to add a line below; then keys typed there.
macros_new_line() {
  xdotool key ctrl+Home
  xdotool key --repeat $(($1 - 1)) --delay 5 Down
  xdotool key End Return
}
macros_new_line 72
xdotool type --delay 30 'do '
xdotool key ctrl+space
shoot macros-popup-console 0.5
xdotool key Escape
macros_new_line 63
xdotool key ctrl+space
shoot macros-popup-automacro 0.5
xdotool key Escape
macros_new_line 71
xdotool key ctrl+space
shoot macros-popup-macro 0.5
xdotool type --delay 60 '@inv'
shoot macros-popup-macro-filtered 0.5
xdotool key Escape
macros_new_line 71
xdotool type --delay 30 'log $.'
shoot macros-popup-dot 1.0
kill "$cfg_pid" 2>/dev/null || true
wait "$cfg_pid" 2>/dev/null || true

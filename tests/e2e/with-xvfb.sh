#!/usr/bin/env bash
# with-xvfb.sh CMD [ARGS...]: runs CMD against a private Xvfb on a free display and exits with CMD's status.
# NBL_WM=openbox runs that window manager on the display first, as a desktop has one.
set -u

if [ $# -eq 0 ]; then
    echo "usage: $0 CMD [ARGS...]" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/nbl-xvfb.XXXXXX") || exit 1
xvfb_pid=
wm_pid=
child_pid=

cleanup() {
    trap - EXIT INT TERM HUP
    [ -n "$child_pid" ] && kill -TERM "$child_pid" 2>/dev/null
    if [ -n "$wm_pid" ]; then
        kill -TERM "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill -TERM "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

: >"$work/display"
# -displayfd makes Xvfb choose a free display itself and write its number once it accepts clients;
# -noreset keeps settings such as the keyboard layout when the last client leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!

display=
for _ in $(seq 1 300); do
    if read -r display <"$work/display" 2>/dev/null && [ -n "$display" ]; then
        break
    fi
    display=
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "with-xvfb.sh: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

mkdir -m 700 "$work/runtime"
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"

if [ -n "${NBL_WM:-}" ]; then
    "$NBL_WM" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    # Managed once the manager announces itself on the root window.
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        echo "with-xvfb.sh: $NBL_WM did not start" >&2
        cat "$work/wm.log" >&2
        exit 1
    fi
fi

# In the background so that a signal to this script is handled at once, not after CMD ends.
"$@" <&0 &
child_pid=$!
wait "$child_pid"
status=$?
child_pid=
exit "$status"

#!/usr/bin/env bash
# Closing the control window before any game ends the program at once with status 0; the
# board window opens maximized and the control window gets the focus.
source "$(dirname "$0")/lib/harness.bash"
start_display 1280x720
start_app --some-argument -platform offscreen
board="$(window_id "$BOARD_TITLE")"
control="$(window_id "$CONTROL_TITLE")"
sleep 0.5
xprop -id "$board" _NET_WM_STATE | grep -q "_NET_WM_STATE_MAXIMIZED_VERT" || fail "board window not maximized"
[ "$(xdotool getactivewindow)" = "$control" ] || fail "the control window does not have the focus"
read -r _ _ width height <<<"$(geometry "$control")"
[ "$width" = 1000 ] && [ "$height" = 550 ] || fail "control window is ${width}x${height}"
close_window "$control"
status="$(wait_exit 2)"
[ "$status" = 0 ] || fail "exit status $status"
echo "PASS"

#!/usr/bin/env bash
# Closing the control window before any game ends the program at once with status 0; the
# board window opens maximized, and the control window, owned by it and above it, gets the focus.
source "$(dirname "$0")/lib/harness.bash"
start_display 1280x720
start_app --some-argument -platform offscreen
board="$(window_id "$BOARD_TITLE")"
control="$(window_id "$CONTROL_TITLE")"
maximized() { net_wm_state "$board" | grep -q "_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ"; }
focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$control" ]; }
poll 5 maximized || fail "board window not maximized: $(net_wm_state "$board")"
poll 5 focused || fail "the control window does not have the focus"
stacked_above "$control" "$board" || fail "the control window is below the board window"
owner="$(xprop -id "$control" WM_TRANSIENT_FOR | sed -n 's/.*# *//p')"
[ "$((owner))" = "$board" ] || fail "the control window is not owned by the board window"
read -r _ _ width height <<<"$(geometry "$control")"
[ "$width" = 1000 ] && [ "$height" = 550 ] || fail "control window is ${width}x${height}"
close_window "$control"
await_exit 2
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
echo "PASS"

#!/usr/bin/env bash
# Closing the board window through the window manager ends the program with status 0.
source "$(dirname "$0")/lib/harness.bash"
start_display 1280x720
start_app
board="$(window_id "$BOARD_TITLE")"
window_id "$CONTROL_TITLE" >/dev/null
close_window "$board"
await_exit 2
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
echo "PASS"

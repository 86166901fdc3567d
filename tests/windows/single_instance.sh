#!/usr/bin/env bash
# One program per user and display: a second start brings the running program's windows to the
# front and ends with status 0 without opening windows of its own; after the first program is
# killed (its lock left behind), a new start is not blocked.
source "$(dirname "$0")/lib/harness.bash"
start_display 1600x900
KEEP_APP_HOME=1


start_app
first="$APP_PID"
board="$(window_id "$BOARD_TITLE")"
control="$(window_id "$CONTROL_TITLE")"
sleep 0.5
xdotool windowminimize --sync "$control" 2>/dev/null || true
sleep 0.3

home="$WORK/home"
began=$(date +%s%N)
status=0
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" timeout 20 "$PELUNDA" >"$WORK/second.out" 2>"$WORK/second.err" || status=$?
took=$(( ($(date +%s%N) - began) / 1000000 ))
[ "$status" = 0 ] || fail "the second start ended with status $status: $(cat "$WORK/second.err")"
echo "ok: the second start ended with status 0 after ${took} ms"
kill -0 "$first" 2>/dev/null || fail "the first program ended"
[ "$(count_windows "$CONTROL_TITLE")" = 1 ] || fail "a second control window was opened"
[ "$(count_windows "$BOARD_TITLE")" = 1 ] || fail "a second board window was opened"
raised() { xwininfo -id "$control" | grep -q IsViewable && stacked_above "$control" "$board"; }
poll 5 raised || fail "the control window was not brought to the front"
echo "ok: one program, its windows in front"

# A crash leaves the lock file and the socket behind; the next start runs all the same.
kill -9 "$first"
wait "$first" 2>/dev/null || true
APP_PID=""
ls "$home/runtime" | grep -q lock || fail "no lock file was left to test with"
start_app
window_id "$CONTROL_TITLE" >/dev/null
kill -0 "$APP_PID" 2>/dev/null || fail "a stale lock blocked the start"
echo "ok: a stale lock does not block"
echo "PASS"

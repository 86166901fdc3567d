#!/usr/bin/env bash
# The lock and the socket live in a folder only the user can write, and one program runs per
# user whatever the display names: without XDG_RUNTIME_DIR they go to a 0700 folder in the
# user's cache folder (never /tmp, where another user could make them first); a runtime folder
# of another user is not used; a second start under another name of the display still raises
# the first; and a start that cannot take the lock says why, in a box and on stderr.
source "$(dirname "$0")/lib/harness.bash"
start_display 1600x900

home="$WORK/home"
mkdir -p "$home/data" "$home/config"

# start_without_runtime HOME DISPLAY-NAME [VAR=VALUE...]: the program without XDG_RUNTIME_DIR.
start_without_runtime() {
    local user_home="$1" display_name="$2"
    shift 2
    env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME QT_QPA_PLATFORM=xcb \
        HOME="$user_home" XDG_DATA_HOME="$user_home/data" XDG_CONFIG_HOME="$user_home/config" \
        DISPLAY="$display_name" "$@" "$PELUNDA" >"$WORK/app.out" 2>"$WORK/app.err" &
    APP_PID=$!
}

start_without_runtime "$home" "$DISPLAY"
first="$APP_PID"
window_id "$CONTROL_TITLE" >/dev/null
folder="$home/.cache/pelunda/runtime"
[ -d "$folder" ] || fail "no runtime folder in the cache folder: $(ls -la "$home" "$home/.cache" 2>&1)"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the runtime folder is $(stat -c %a "$folder"), not 700"
ls "$folder" | grep -q 'lock$' || fail "no lock in $folder: $(ls "$folder")"
ls "$folder" | grep -q 'socket$' || fail "no socket in $folder: $(ls "$folder")"
tmp_runtime="/tmp/runtime-$(id -un)"
if [ -d "$tmp_runtime" ] && find "$tmp_runtime" -maxdepth 1 -name 'pelunda-user.*' -newer "$WORK/display" | grep -q .; then
    fail "a lock or socket went to $tmp_runtime"
fi
echo "ok: without XDG_RUNTIME_DIR, the lock and socket in a 0700 folder of the user's own"

# second_start DISPLAY-NAME [VAR=VALUE...]: a second start; its status in $status.
second_start() {
    local display_name="$1"
    shift
    status=0
    env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME QT_QPA_PLATFORM=xcb HOME="$home" \
        XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" DISPLAY="$display_name" "$@" \
        timeout 20 "$PELUNDA" >"$WORK/second.out" 2>"$WORK/second.err" || status=$?
}

# The same server under another name: another display to the program, the same user.
second_start "$DISPLAY.0"
[ "$status" = 0 ] || fail "the start on $DISPLAY.0 ended with status $status: $(cat "$WORK/second.err")"
[ "$(count_windows "$CONTROL_TITLE")" = 1 ] || fail "a second control window was opened"
kill -0 "$first" 2>/dev/null || fail "the first program ended"
echo "ok: one program whatever the display's name"

if [ "$(id -u)" = 0 ]; then
    # A runtime folder made by another user first (as nobody): not used; the first is raised.
    other="$WORK/other-runtime"
    mkdir -m 700 "$other"
    chown 65534:65534 "$other"
    second_start "$DISPLAY" XDG_RUNTIME_DIR="$other"
    [ "$status" = 0 ] || fail "with another user's runtime folder the start ended with $status: $(cat "$WORK/second.err")"
    [ -z "$(ls -A "$other")" ] || fail "something was written into another user's folder: $(ls -A "$other")"
    [ "$(count_windows "$CONTROL_TITLE")" = 1 ] || fail "a second control window was opened"
    echo "ok: another user's runtime folder is passed over"
fi

# A user whose cache folder cannot hold the runtime folder: the start says why and ends.
blocked="$WORK/blocked"
mkdir -p "$blocked/.cache/pelunda" "$blocked/data" "$blocked/config"
: >"$blocked/.cache/pelunda/runtime"  # a file where the folder would be
kill -9 "$first"
wait "$first" 2>/dev/null || true
APP_PID=""
start_without_runtime "$blocked" "$DISPLAY"
box="$(window_id "Пелунда")"
grep -q "^Пелунда не запущена: " "$WORK/app.err" || fail "no reason on stderr: $(cat "$WORK/app.err")"
[ "$(count_windows "$CONTROL_TITLE")" = 0 ] || fail "the refused start opened its windows"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
await_exit 10
[ "$EXIT_STATUS" = 1 ] || fail "the refused start ended with status $EXIT_STATUS"
echo "ok: a start that cannot take the lock says why: $(grep "^Пелунда не запущена" "$WORK/app.err")"
echo "PASS"

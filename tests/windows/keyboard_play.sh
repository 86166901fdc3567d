#!/usr/bin/env bash
# The game from the keyboard in real windows, under openbox, xfwm4 and metacity: F12 on the
# board window hides the host's window, a digit and a move key move a team's token on the board,
# F1 shows the key list on the board and Esc takes it away, Ctrl+H opens the history above the
# board, F9 numbers the tokens and F9 again takes the numbers away, all with the host's window
# still hidden; F12 brings the host's window back where it was, above the board window and still
# owned by it.
set -euo pipefail
here="$(dirname "$0")"
binary="${1:?path to the pelunda binary}"

run_under() {
    local wm="$1"
    source "$here/lib/harness.bash" "$binary"
    start_display 1600x900 "$wm"
    start_app
    board="$(window_id "$BOARD_TITLE")"
    control="$(window_id "$CONTROL_TITLE")"
    sleep 0.3
    AT_PAUSE=0.3
    board_look() { picture_look "$board"; }
    # Slot 0 registered, 5 minutes, the start: by clicks, as the host does before the lesson.
    at 0.55 0.05
    xdotool type --delay 20 "Sovy"
    at 0.55 0.15
    at 0.385 0.45
    at 0.20 0.90
    at 0.20 0.90 # a click that reached nothing before the window had the pointer
    sleep 0.5
    # The host has moved the window aside; that is where it has to come back.
    wmctrl -i -r "$control" -e 0,60,90,-1,-1
    sleep 0.5
    before="$(geometry "$control")"

    wmctrl -i -a "$board"
    sleep 0.3
    xdotool key F12
    poll 5 hidden "$control" || fail "$wm: F12 left the host's window on screen"
    wmctrl -i -a "$board"
    sleep 0.3
    still="$(board_look)"
    xdotool key 1 3
    moved=no
    for _ in $(seq 40); do
        if [ "$(board_look)" != "$still" ]; then
            moved=yes
            break
        fi
        sleep 0.1
    done
    [ "$moved" = yes ] || fail "$wm: the keys 1 and 3 moved nothing on the board"

    # F1 shows the key list over the board window and leaves the host's window hidden; Esc takes
    # the list away again.
    rested="$(board_look)"
    for _ in $(seq 40); do # the token at rest: two looks alike
        sleep 0.3
        now="$(board_look)"
        [ "$now" = "$rested" ] && break
        rested="$now"
    done
    xdotool key F1
    poll 5 eval '[ "$(board_look)" != "$rested" ]' || fail "$wm: F1 showed nothing on the board"
    sleep 0.3
    hidden "$control" || fail "$wm: F1 brought the host's window back"
    xdotool key Escape
    poll 5 eval '[ "$(board_look)" = "$rested" ]' || fail "$wm: Esc left the key list on the board"

    # Ctrl+H from the board window opens the history above it, the host's window still hidden.
    xdotool key ctrl+h
    history=""
    for _ in $(seq 100); do
        history="$(xdotool search --name "^$HISTORY_TITLE\$" 2>/dev/null | head -n1 || true)"
        [ -n "$history" ] && viewable "$history" && break
        history=""
        sleep 0.05
    done
    [ -n "$history" ] || fail "$wm: Ctrl+H on the board window opened no history"
    poll 5 stacked_above "$history" "$board" || fail "$wm: the history window is under the board"
    hidden "$control" || fail "$wm: Ctrl+H brought the host's window back"
    close_window "$history"
    poll 5 hidden "$history" || fail "$wm: the history window did not close"
    wmctrl -i -a "$board"
    sleep 0.3

    # F9 numbers the tokens on the board (the back row's view) and F9 again takes the numbers
    # away, the board as it was.
    xdotool key F9
    poll 5 eval '[ "$(board_look)" != "$rested" ]' || fail "$wm: F9 changed nothing on the board"
    xdotool key F9
    poll 5 eval '[ "$(board_look)" = "$rested" ]' || fail "$wm: F9 again did not give the board back"
    xdotool key F12
    poll 5 viewable "$control" || fail "$wm: F12 did not bring the host's window back"
    poll 5 stacked_above "$control" "$board" || fail "$wm: the host's window came back below"
    poll 5 eval '[ "$(geometry "$control")" = "$before" ]' ||
        fail "$wm: the host's window came back at $(geometry "$control"), not $before"
    owner="$(xprop -id "$control" WM_TRANSIENT_FOR | sed -n 's/.*# *//p')"
    [ "$((owner))" = "$board" ] || fail "$wm: the host's window lost its owner"
    kill -0 "$APP_PID" || fail "$wm: the program ended"
    echo "$wm: PASS"
}

# PELUNDA_TEST_WMS narrows the window managers (the English pass runs under openbox only).
for wm in ${PELUNDA_TEST_WMS:-openbox xfwm4 metacity}; do
    (run_under "$wm") || exit 1
done
echo "PASS"

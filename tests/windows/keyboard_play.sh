#!/usr/bin/env bash
# The game from the keyboard in real windows, under openbox and xfwm4: F12 on the board window
# hides the host's window, a digit and a move key move a team's token on the board, F12 brings
# the host's window back where it was, above the board window and still owned by it.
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
    viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }
    hidden() { ! viewable "$1"; }
    at() {
        read -r cx cy cw ch <<<"$(geometry "$control")"
        click_at "$(awk -v x="$cx" -v w="$cw" -v f="$1" 'BEGIN {printf "%d", x + w * f}')" \
            "$(awk -v y="$cy" -v h="$ch" -v f="$2" 'BEGIN {printf "%d", y + h * f}')"
        sleep 0.3
    }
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

for wm in openbox xfwm4; do
    (run_under "$wm") || exit 1
done
echo "PASS"

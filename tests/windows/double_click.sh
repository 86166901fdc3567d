#!/usr/bin/env bash
# No accidental end with a real mouse: a double-click on "Начать игру" only starts the game, a
# triple-click on it neither ends the game nor quits, Space after the start does not end it,
# and a single click on "Закончить игру" a moment later still ends it. The game's phase is read
# from the program's save file.
source "$(dirname "$0")/lib/harness.bash"
start_display 1600x900
KEEP_APP_HOME=1


play_until_start() {
    local clicks="$1"
    if [ -n "$APP_PID" ]; then
        kill -9 "$APP_PID"
        wait "$APP_PID" 2>/dev/null || true
        APP_PID=""
    fi
    rm -rf "$WORK/home"
    start_app
    board="$(window_id "$BOARD_TITLE")"
    control="$(window_id "$CONTROL_TITLE")"
    sleep 0.5
    at 0.55 0.05                         # slot 0's name box
    xdotool type --delay 20 "Sovy"
    at 0.55 0.15                         # its save button
    poll 5 saved_has '"registered":true' || fail "the team was not saved"
    at 0.385 0.45                        # the spinner's up arrow: 5 minutes
    poll 5 saved_has '"minutes":5' || fail "the minutes were not set"
    at 0.10 0.90 "$clicks"               # "Начать игру" where "Закончить игру" comes, $clicks times
}

for clicks in 2 3; do
    play_until_start "$clicks"
    poll 5 phase_is running || fail "$clicks clicks on 'Начать игру' did not start the game"
    sleep 1
    kill -0 "$APP_PID" 2>/dev/null || fail "$clicks clicks on 'Начать игру' ended the program"
    phase_is running || fail "$clicks clicks on 'Начать игру' ended the game: $(saved | head -c 200)"
    echo "ok: $clicks clicks start the game only"
done

# The focus left the button: Space twice (into the message box) ends nothing.
xdotool key space space
sleep 1
phase_is running || fail "Space after the start ended the game"
kill -0 "$APP_PID" 2>/dev/null || fail "Space after the start ended the program"
echo "ok: Space after the start"

# One deliberate click on "Закончить игру" (the button's left half now) ends the game.
at 0.10 0.90
poll 5 phase_is finished || fail "a click on 'Закончить игру' did not end the game"
kill -0 "$APP_PID" 2>/dev/null || fail "the end of the game quit the program: $(cat "$WORK/app.err")"
echo "ok: a single click ends the game"
echo "PASS"

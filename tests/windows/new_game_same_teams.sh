#!/usr/bin/env bash
# A second round without typing the teams again: after the results, a right-click on the board
# window opens its menu, a click on "Новая игра с теми же командами" (its first item then) puts
# the game back in the set-up with the team and the minutes kept, and a click on "Начать игру"
# starts the new game with the team in it. The game's phase is read from the save file.
source "$(dirname "$0")/lib/harness.bash"
start_display 1600x900
KEEP_APP_HOME=1

# at FX FY: a click at a fraction of the control window's client area.
at() {
    read -r cx cy cw ch <<<"$(geometry "$control")"
    click_at "$(awk -v x="$cx" -v w="$cw" -v f="$1" 'BEGIN {printf "%d", x + w * f}')" \
        "$(awk -v y="$cy" -v h="$ch" -v f="$2" 'BEGIN {printf "%d", y + h * f}')"
}
saved() { cat "$WORK/home/data/pelunda/game.json" 2>/dev/null || true; }
saved_has() { saved | grep -qF "$1"; }
# The game's own phase: the file's first one (the undo history's records follow the game).
phase_is() { [ "$(saved | grep -o '"phase":"[a-z]*"' | head -n1)" = "\"phase\":\"$1\"" ]; }
# The program's windows on screen now, one X id a line.
shown_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | sort || true; }

start_app
board="$(window_id "$BOARD_TITLE")"
control="$(window_id "$CONTROL_TITLE")"
sleep 0.5
at 0.55 0.05 # slot 0's name box
xdotool type --delay 20 "Sovy"
at 0.55 0.15 # its save button
poll 5 saved_has '"registered":true' || fail "the team was not saved"
at 0.385 0.45 # the spinner's up arrow: 5 minutes
poll 5 saved_has '"minutes":5' || fail "the minutes were not set"
at 0.10 0.90 # "Начать игру"
poll 5 phase_is running || fail "the game did not start"
sleep 1 # past the double-click guard of the button
at 0.10 0.90 # "Закончить игру"
poll 5 phase_is finished || fail "the game did not end"

# The board window's menu, on its results column (the host's window stands over the picture).
before="$(shown_windows)"
read -r bx by bw bh <<<"$(geometry "$board")"
mx=$((bx + bw * 90 / 100))
my=$((by + bh * 40 / 100))
xdotool mousemove "$mx" "$my" sleep 0.1 click 3
menu=""
for _ in $(seq 60); do
    menu="$(comm -13 <(echo "$before") <(shown_windows) | head -n1)"
    [ -n "$menu" ] && break
    sleep 0.05
done
if [ -n "$menu" ]; then
    read -r mx my _ _ <<<"$(geometry "$menu")"
fi
sleep 0.3
[ -n "${PELUNDA_SHOT:-}" ] && import -window root "$PELUNDA_SHOT" # PELUNDA_SHOT=file.png: pictures
click_at $((mx + 40)) $((my + 12)) # the menu's first item
poll 5 phase_is setup || fail "the menu's first item did not set up a new game: $(saved | head -c 300)"
saved_has '"nameBox":"Sovy"' || fail "the new set-up lost the team: $(saved | head -c 300)"
saved_has '"minutes":5' || fail "the new set-up lost the minutes"
sleep 0.3
[ -n "${PELUNDA_SHOT:-}" ] && import -window root "${PELUNDA_SHOT%.png}-setup.png"

at 0.10 0.90 # "Начать игру" again
poll 5 phase_is running || fail "the new game did not start"
saved_has '"nameLabel":"Sovy"' || fail "the new game has not the team: $(saved | head -c 300)"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(cat "$WORK/app.err")"
echo "PASS"

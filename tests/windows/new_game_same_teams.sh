#!/usr/bin/env bash
# A second round without typing the teams again: after the results, a right-click on the board
# window opens its menu, a click on "Новая игра с теми же командами" (its first item then) puts
# the game back in the set-up with the team and the minutes kept, and a click on "Начать игру"
# starts the new game with the team in it. The game's phase is read from the save file.
# On the way, the menu's last item, "Язык: Русский / English": while the game runs it only shows
# a notice (Return dismisses it) and the language stays; after the end it switches the windows
# to English.
source "$(dirname "$0")/lib/harness.bash"
start_display 1600x900
KEEP_APP_HOME=1

# The program's windows on screen now, one X id a line.
shown_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | sort || true; }
settings="$WORK/home/config/pelunda/pelunda.conf"
titles_are() {
    [ "$(xdotool getwindowname "$board")" = "$1" ] && [ "$(xdotool getwindowname "$control")" = "$2" ]
}

# board_menu: a right-click on the board window's results column (the host's window stands over
# the picture) opens its menu; sets mx my mw mh to the menu's place and size.
board_menu() {
    local before bx by bw bh menu=""
    before="$(shown_windows)"
    read -r bx by bw bh <<<"$(geometry "$board")"
    xdotool mousemove $((bx + bw * 90 / 100)) $((by + bh * 40 / 100)) sleep 0.1 click 3
    for _ in $(seq 60); do
        menu="$(comm -13 <(echo "$before") <(shown_windows) | head -n1)"
        [ -n "$menu" ] && break
        sleep 0.05
    done
    [ -n "$menu" ] || fail "no menu opened on the board window"
    read -r mx my mw mh <<<"$(geometry "$menu")"
    sleep 0.3
}
# language_item ROWS: a click on "Язык: Русский / English" in the open menu of ROWS rows of
# one height, the fourth from the bottom (the sound, the results' saving and their history
# follow it).
language_item() {
    local row=$((mh / $1))
    click_at $((mx + 40)) $((my + row * ($1 - 4) + row / 2))
}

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

# The language while the game runs: a notice, above the console, and nothing switched.
board_menu
language_item 6 # after the remote and the back rows' view
notice=""
poll 5 eval 'notice="$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^Пелунда\$" 2>/dev/null | head -n1)"; [ -n "$notice" ]' ||
    fail "no notice after the language item while the game runs"
sleep 0.3
stacked_above "$notice" "$control" || fail "the notice is under the console"
[ -n "${PELUNDA_SHOT:-}" ] && import -window root "${PELUNDA_SHOT%.png}-language-refused.png"
xdotool windowactivate --sync "$notice" 2>/dev/null || true
xdotool key Return
poll 5 eval '! xwininfo -id "$notice" 2>/dev/null | grep -q IsViewable' || fail "Return left the notice on screen"
titles_are "$BOARD_TITLE" "$CONTROL_TITLE" ||
    fail "the language changed while the game runs: '$(xdotool getwindowname "$control")'"
! grep -q '^language=en' "$settings" 2>/dev/null || fail "the refused language was stored"
phase_is running || fail "the notice stopped the game"
sleep 1 # past the double-click guard of the button
at 0.10 0.90 # "Закончить игру"
poll 5 phase_is finished || fail "the game did not end"

# Between games the same item switches: the windows' titles in English, and the choice kept.
board_menu
language_item 7 # "Новая игра с теми же командами" first
poll 5 titles_are "Pelunda — game board" "Pelunda — host's console" ||
    fail "the language item did not switch to English: '$(xdotool getwindowname "$control")'"
poll 5 grep -q '^language=en' "$settings" || fail "the language was not stored: $(cat "$settings" 2>&1)"

board_menu
[ -n "${PELUNDA_SHOT:-}" ] && import -window root "$PELUNDA_SHOT" # PELUNDA_SHOT=file.png: pictures
click_at $((mx + 40)) $((my + 12)) # the menu's first item
poll 5 phase_is setup || fail "the menu's first item did not set up a new game: $(saved | head -c 300)"
saved_has '"typed":"Sovy"' || fail "the new set-up lost the team's box: $(saved | head -c 300)"
saved_has '"registeredName":"Sovy"' || fail "the new set-up lost the team: $(saved | head -c 300)"
saved_has '"minutes":5' || fail "the new set-up lost the minutes"
sleep 0.3
[ -n "${PELUNDA_SHOT:-}" ] && import -window root "${PELUNDA_SHOT%.png}-setup.png"

at 0.10 0.90 # "Начать игру" again
poll 5 phase_is running || fail "the new game did not start"
saved_has '"consoleName":"Sovy"' || fail "the new game has not the team: $(saved | head -c 300)"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(cat "$WORK/app.err")"
echo "PASS"

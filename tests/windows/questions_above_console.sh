#!/usr/bin/env bash
# What the host must answer is never under the console: after a crash, under openbox, xfwm4 and
# metacity, the question "Продолжить прерванную игру?" opens above the host's window and the
# board window, owned by the host's window, wholly on the screen, with the keyboard; a click at
# its place reaches it and Return resumes the game. The history window (Ctrl+H) then opens above
# the host's window too and fits the screen, a small one (1280 x 720) where its own size does not.
source "$(dirname "$0")/lib/harness.bash"
start_display 1280x720
KEEP_APP_HOME=1
SAVE="$(save_file)"
AT_PAUSE=0.3
QUESTION_TITLE="Пелунда — сохранённая игра"
HISTORY_TITLE="Пелунда — история результатов"

active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # *//p'; }
centre_of() {
    read -r x y w h <<<"$(geometry "$1")"
    echo "$((x + w / 2)) $((y + h / 2))"
}

# A game started and killed: one team, five minutes.
start_app
control="$(window_id "$CONTROL_TITLE")"
sleep 0.5
at 0.55 0.05
xdotool type --delay 20 "Sovy"
at 0.55 0.15
poll 5 saved_has '"teamsInGame":1' || fail "the team was not saved"
at 0.385 0.45 # the spinner's up arrow: 5 minutes
poll 5 saved_has '"minutes":5' || fail "the minutes were not set"
at 0.20 0.90 # "Начать игру"
poll 10 saved_has '"phase":"running"' || fail "the game did not start"
kill_app
cp "$SAVE" "$WORK/started.json"

for wm in openbox xfwm4 metacity; do
    if [ "$wm" != openbox ]; then
        stop_window_manager
        start_window_manager "$wm"
    fi
    cp "$WORK/started.json" "$SAVE"
    inode="$(stat -c %i "$SAVE")"
    start_app
    board="$(window_id "$BOARD_TITLE")"
    control="$(window_id "$CONTROL_TITLE")"
    question="$(viewable_window "$QUESTION_TITLE")" || fail "$wm: no question"
    sleep 1 # the window manager and the program settle; a late raise of the console shows here
    [ "$(transient_for "$question")" != "" ] &&
        [ "$(($(transient_for "$question")))" = "$control" ] ||
        fail "$wm: the question is not owned by the host's window (WM_TRANSIENT_FOR $(transient_for "$question"))"
    stacked_above "$question" "$control" ||
        fail "$wm: the question is under the host's window ($(xprop -root _NET_CLIENT_LIST_STACKING))"
    stacked_above "$question" "$board" || fail "$wm: the question is under the board window"
    inside_screen "$question" || fail "$wm: the question runs off the screen: $(geometry "$question")"
    poll 5 active_is "$question" ||
        fail "$wm: the question has not the keyboard (active: $(xdotool getactivewindow 2>/dev/null))"
    read -r qx qy <<<"$(centre_of "$question")"
    under="$(window_under "$qx" "$qy")"
    framed_by "$under" "$question" || fail "$wm: at the question's place ($qx, $qy) is window $under"
    xdotool click 1
    sleep 0.2
    xdotool key Return
    poll 10 bash -c "[ \"\$(stat -c %i '$SAVE')\" != '$inode' ]" ||
        fail "$wm: Return on the question wrote nothing"
    poll 5 saved_has '"phase":"paused"' || fail "$wm: Return did not resume the game"
    viewable "$question" && fail "$wm: the question stayed after Return"
    echo "ok: $wm: the question above the host's window, answered by a click and Return"

    # The history window, from the host's window.
    wmctrl -i -a "$control"
    sleep 0.3
    xdotool key ctrl+h
    history="$(viewable_window "$HISTORY_TITLE")" || fail "$wm: Ctrl+H opened no history window"
    sleep 1
    stacked_above "$history" "$control" || fail "$wm: the history window is under the host's window"
    # Placed over the host's window once the window manager has framed it: a moment on a slow
    # machine.
    poll 5 inside_screen "$history" || fail "$wm: the history window runs off the screen: $(geometry "$history")"
    poll 5 active_is "$history" || fail "$wm: the history window has not the keyboard"
    echo "ok: $wm: the history window above the host's window, on the screen"
    kill_app
done
echo "PASS"

#!/usr/bin/env bash
# In every phase of a game (set-up, running, paused, a token moving, finished) closing the
# control window, or the board window through the window manager, ends the program within a
# second with status 0. The phases are reached by clicks at the controls' places, computed from
# the control window's grid: columns 40/30/30 %, five rows of 20 %; a team panel is 5 x 2 cells.
source "$(dirname "$0")/lib/harness.bash"
start_display 1600x900

# look: a digest of the control window's pixels with the pointer over an empty cell, so that a
# button's hover shade does not count as a change.
look() {
    read -r cx cy cw ch <<<"$(geometry "$control")"
    xdotool mousemove $((cx + cw * 9 / 10)) $((cy + ch * 9 / 10))
    sleep 0.5
    import -silent -window "$control" rgb:- 2>/dev/null | md5sum
}
# changed_by COMMAND...: runs a click and fails unless the control window looks different after.
changed_by() {
    local before
    before="$(look)"
    # A loaded machine may take a while to repaint: look again for up to five seconds. A click
    # that reached nothing (the window manager had not yet handed the pointer to the control
    # window) is given once more, after the control window is activated.
    for attempt in 1 2; do
        "$@"
        for _ in $(seq 10); do
            [ "$(look)" != "$before" ] && return 0
        done
        echo "note: $phase: '$*' changed nothing, attempt $attempt" >&2
        wmctrl -i -a "$control"
        sleep 0.3
    done
    fail "$phase: '$*' changed nothing in the control window"
}

register_and_start() {
    at 0.55 0.05                       # slot 0's name box
    xdotool type --delay 20 "Sovy"     # ASCII: typing Cyrillic makes xdotool remap keys, racily
    changed_by at 0.55 0.15            # its save button
    changed_by at 0.385 0.45           # the spinner's up arrow: 5 minutes
    changed_by at 0.20 0.90            # "Начать игру", both columns wide
}

reach() {
    case "$1" in
        setup) ;;
        running) register_and_start ;;
        paused) register_and_start; changed_by at 0.30 0.90 ;;          # "Пауза игры"
        moving) register_and_start; at 0.43 0.15; sleep 0.1 ;;          # team 0's move "1"
        finished) register_and_start; changed_by at 0.10 0.90 ;;        # "Закончить игру"
    esac
}

for phase in setup running paused moving finished; do
    for target in control board; do
        start_app
        board="$(window_id "$BOARD_TITLE")"
        control="$(window_id "$CONTROL_TITLE")"
        sleep 0.3
        reach "$phase"
        if [ "$target" = control ]; then close_window "$control"; else close_window "$board"; fi
        await_exit 1
        [ "$EXIT_STATUS" = 0 ] || fail "$phase, closing the $target window: status $EXIT_STATUS"
        echo "ok: $phase, $target window"
    done
done
echo "PASS"

#!/usr/bin/env bash
# The host's window stays above the board window, by the X server's stacking order, after clicks,
# keys and focus changes on the board window in its normal, maximized and full-screen states, and
# is minimized and restored with it; under openbox and under xfwm4.
set -euo pipefail
here="$(dirname "$0")"
binary="${1:?path to the pelunda binary}"

run_under() {
    local wm="$1"
    source "$here/lib/harness.bash" "$binary"
    start_display 1280x720 "$wm"
    start_app
    board="$(window_id "$BOARD_TITLE")"
    control="$(window_id "$CONTROL_TITLE")"
    read -r screen_width screen_height <<<"$(screen_size)"

    control_on_top() { stacked_above "$control" "$board"; }

    # The control window's frame: "LEFT TOP RIGHT BOTTOM", decoration included.
    control_frame() {
        local x y w h l r t b
        read -r x y w h <<<"$(geometry "$control")"
        read -r l r t b <<<"$(frame_extents "$control")"
        echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
    }
    # Clicks every corner of the board window's client area that the control window leaves
    # free, and checks the stacking after each; at least one corner must be free.
    click_board() {
        local state="$1" x y w h cl ct cr cb clicked=0
        read -r x y w h <<<"$(geometry "$board")"
        read -r cl ct cr cb <<<"$(control_frame)"
        for point in "$((x + 8)) $((y + 8))" "$((x + w - 8)) $((y + 8))" \
            "$((x + 8)) $((y + h - 8))" "$((x + w - 8)) $((y + h - 8))" \
            "$((x + w / 2)) $((y + h - 8))"; do
            read -r px py <<<"$point"
            if [ "$px" -ge "$cl" ] && [ "$px" -lt "$cr" ] && [ "$py" -ge "$ct" ] &&
                [ "$py" -lt "$cb" ]; then
                continue
            fi
            click_at "$px" "$py"
            clicked=$((clicked + 1))
            sleep 0.3 # the window manager's raise follows the click, with nothing to poll for
            control_on_top ||
                fail "$wm, $state: a click at $px,$py put the board above the control window:" \
                    "$(xprop -root _NET_CLIENT_LIST_STACKING)"
        done
        [ "$clicked" -gt 0 ] || fail "$wm, $state: the control window covers the whole board"
        # A key on the board window and the focus given to it change nothing either.
        xdotool key --window "$board" Page_Down
        wmctrl -i -a "$board"
        sleep 0.3
        control_on_top || fail "$wm, $state: focus on the board buried the control window"
    }

    poll 5 control_on_top || fail "$wm: the control window opened below the board window"
    poll 5 eval 'net_wm_state "$board" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ' ||
        fail "$wm: the board window did not open maximized"
    click_board maximized

    # The normal state, where the window manager lets the host leave maximized at all (xfwm4
    # follows the board window's hints, which offer no maximize button).
    if xprop -id "$board" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE_HORZ; then
        wmctrl -i -r "$board" -b remove,maximized_vert,maximized_horz
        poll 5 eval '! net_wm_state "$board" | grep -q _NET_WM_STATE_MAXIMIZED' ||
            fail "$wm: the board window stays maximized"
        click_board normal
        wmctrl -i -r "$board" -b add,maximized_vert,maximized_horz
    else
        echo "$wm: the board window cannot be taken out of maximized; normal state not reached"
    fi
    # FullSize_Btn is cell (0, 1) of the control window: the left 40 %, the second fifth.
    read -r x y width height <<<"$(geometry "$control")"
    click_at $((x + width / 5)) $((y + height * 3 / 10))
    poll 5 eval 'net_wm_state "$board" | grep -q _NET_WM_STATE_FULLSCREEN' ||
        fail "$wm: the board window did not go full screen"
    click_board "full screen"
    click_at $((x + width / 5)) $((y + height * 3 / 10))
    poll 5 eval '! net_wm_state "$board" | grep -q _NET_WM_STATE_FULLSCREEN' ||
        fail "$wm: the board window stays full screen"

    # Minimized with the board window and restored with it.
    xdotool windowminimize "$board"
    poll 5 hidden "$board" || fail "$wm: the board window was not minimized"
    poll 5 hidden "$control" || fail "$wm: the control window stays on screen without the board"
    wmctrl -i -a "$board"
    poll 5 viewable "$board" || fail "$wm: the board window was not restored"
    poll 5 viewable "$control" || fail "$wm: the control window was not restored with the board"
    poll 5 control_on_top || fail "$wm: restored below the board window"

    owner="$(xprop -id "$control" WM_TRANSIENT_FOR | sed -n 's/.*# *//p')"
    [ "$((owner))" = "$board" ] || fail "$wm: the control window lost its owner"
    kill -0 "$APP_PID" || fail "$wm: the program ended"
    echo "$wm: PASS"
}

for wm in openbox xfwm4; do
    (run_under "$wm") || exit 1
done
echo "PASS"

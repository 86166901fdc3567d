#!/usr/bin/env bash
# Full screen from the control window's button: the board window covers the whole screen with
# no decoration and stays so; a second click restores the decorated maximized window; the host's
# window stays above it throughout, ten times in a row.
source "$(dirname "$0")/lib/harness.bash"
start_display 1280x720
start_app
board="$(window_id "$BOARD_TITLE")"
control="$(window_id "$CONTROL_TITLE")"
read -r screen_width screen_height <<<"$(screen_size)"

covers_screen() {
    [ "$(geometry "$board")" = "0 0 $screen_width $screen_height" ] &&
        [ "$(frame_extents "$board")" = "0 0 0 0" ] &&
        net_wm_state "$board" | grep -q "_NET_WM_STATE_FULLSCREEN"
}
windowed_maximized() {
    [ "$(geometry "$board")" = "$windowed" ] &&
        [ "$(frame_extents "$board")" = "$windowed_frame" ] &&
        ! net_wm_state "$board" | grep -q "_NET_WM_STATE_FULLSCREEN" &&
        net_wm_state "$board" | grep -q "_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ"
}
control_on_top() { stacked_above "$control" "$board"; }
# FullSize_Btn is cell (0, 1) of the control window: the left 40 %, the second fifth.
click_full_size() {
    local x y width height
    read -r x y width height <<<"$(geometry "$control")"
    click_at $((x + width / 5)) $((y + height * 3 / 10))
}
never_leaves_for() {
    for _ in $(seq $(($1 * 10))); do
        covers_screen || return 1
        sleep 0.1
    done
}

# Maximized with a caption bar, across the whole width: what leaving full screen comes back to.
maximized_at_start() {
    local frame_top width
    read -r _ _ frame_top _ <<<"$(frame_extents "$board")"
    read -r _ _ width _ <<<"$(geometry "$board")"
    net_wm_state "$board" | grep -q "_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ" &&
        [ "$frame_top" -gt 0 ] && [ "$width" = "$screen_width" ]
}
poll 5 maximized_at_start ||
    fail "board window not maximized at start: $(geometry "$board"), $(frame_extents "$board")"
windowed="$(geometry "$board")"
windowed_frame="$(frame_extents "$board")"

for cycle in $(seq 10); do
    click_full_size
    poll 5 covers_screen ||
        fail "cycle $cycle: full screen is $(geometry "$board"), frame $(frame_extents "$board")"
    if [ "$cycle" = 1 ]; then
        never_leaves_for 2 || fail "full screen ended by itself: $(geometry "$board")"
        poll 2 control_on_top || fail "the control window is below the full screen"
        # A click on the board itself must not bury the host's window under it.
        click_at 5 $((screen_height - 5))
        sleep 0.3  # the window manager's raise comes after the click, with nothing to poll for
        poll 2 control_on_top || fail "a click on the full screen buried the control window"
        covers_screen || fail "a click on the board ended full screen"
    fi
    poll 2 control_on_top || fail "cycle $cycle: the control window is below the full screen"
    click_full_size
    poll 5 windowed_maximized ||
        fail "cycle $cycle: windowed is $(geometry "$board"), frame $(frame_extents "$board")," \
            "state $(net_wm_state "$board"); expected $windowed, frame $windowed_frame"
    poll 2 control_on_top || fail "cycle $cycle: the control window is below the board window"
done
owner="$(xprop -id "$control" WM_TRANSIENT_FOR | sed -n 's/.*# *//p')"
[ "$((owner))" = "$board" ] || fail "the control window lost its owner"
echo "PASS"

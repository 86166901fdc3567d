# Shared by the phone remote's real-window tests, after lib/harness.bash: the program on
# loopback with a game started by clicks, the remote window's address read back from its QR
# code, and the steps a page script (lib/remote_page*.py) and the test take in turn through
# flag files in $WORK.

# remote_teams_ready: a display, the program on loopback, and on its console slot 0 registered
# and 5 minutes, by clicks: ready to start. Sets board and control (the windows' ids).
remote_teams_ready() {
    export PELUNDA_REMOTE_LOOPBACK=1
    start_display 1600x900
    start_app
    board="$(window_id "$BOARD_TITLE")"
    control="$(window_id "$CONTROL_TITLE")"
    sleep 0.3
    AT_PAUSE=0.3
    at 0.55 0.05
    xdotool type --delay 20 "Sovy"
    at 0.55 0.15
    at 0.385 0.45
}

# remote_game_started: remote_teams_ready, then the start by clicks.
remote_game_started() {
    remote_teams_ready
    at 0.20 0.90
    at 0.20 0.90
    sleep 0.5
}

# keep_screenshots: the page's and the windows' pictures of $WORK kept in PELUNDA_SHOTS_DIR,
# when the caller names one (to look at them; the test checks them without).
keep_screenshots() {
    [ -n "${PELUNDA_SHOTS_DIR:-}" ] || return 0
    mkdir -p "$PELUNDA_SHOTS_DIR"
    cp "$WORK"/*.png "$PELUNDA_SHOTS_DIR"/ 2>/dev/null || true
}

# remote_shown: F10 at the console shows the remote window; its QR code, read from the screen,
# must be a loopback address. Sets remote (the window's id) and address.
remote_shown() {
    wmctrl -i -a "$control"
    sleep 0.3
    xdotool key F10
    remote="$(window_id "Пульт с телефона")"
    sleep 0.5
    import -silent -window "$remote" "$WORK/remote.png"
    address="$(zbarimg --raw -q "$WORK/remote.png" | head -n1)"
    [[ "$address" =~ ^http://127\.0\.0\.1:[0-9]+/$ ]] || fail "the QR code reads '$address'"
}

# step NAME: waits up to 60 s for the page script to reach NAME (its flag file); fails at once
# when the page reports a fault. The tails of page.log and of $BROWSER_LOG (when set) tell why.
BROWSER_LOG=""
step() {
    poll 60 eval "[ -e '$WORK/$1' ] || [ -e '$WORK/failed' ]" || fail "the page never reached '$1': $(tail -n 20 "$WORK/page.log")"
    [ ! -e "$WORK/failed" ] ||
        fail "page: $(cat "$WORK/failed") $(tail -n 5 "$WORK/page.log")${BROWSER_LOG:+ $(tail -n 5 "$BROWSER_LOG")}"
}

# paired_and_moved HOW: the page asks to pair, the host allows it at the remote window by keys,
# a move HOW ("pressed", "tapped") on the page moves the token on the board window; then, the
# team at rest again, a move by keys at the board window (slot 1, then 3 steps) for the page to
# see.
paired_and_moved() {
    local still
    step asked
    # The request waits in the remote window; the host goes there and answers by keys.
    wmctrl -i -a "$remote"
    sleep 0.3
    still="$(picture_look "$board")"
    xdotool key space
    touch "$WORK/allowed"
    step moved
    poll 4 eval '[ "$(picture_look "$board")" != "$still" ]' ||
        fail "the move $1 on the page moved nothing on the board"
    sleep 4
    touch "$WORK/console_rested"
    step ready
    wmctrl -i -a "$board"
    sleep 0.3
    xdotool key 1 3
    touch "$WORK/console_moved"
}

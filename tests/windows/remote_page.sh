#!/usr/bin/env bash
# The phone remote against the real program, on loopback: F10 shows the remote window, whose QR
# code (read back from the screen) is the address it shows; a page in headless Chromium asks to
# pair, the host allows it at the remote window by keys, a move pressed on the page moves the
# token on the board window, a move by keys at the console reaches the page; a second browser
# with no allowance, and after the remote was turned off and on, the first one's token, control
# nothing.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/harness.bash" "${1:?path to the pelunda binary}"

export PELUNDA_REMOTE_LOOPBACK=1
start_display 1600x900
start_app
board="$(window_id "$BOARD_TITLE")"
control="$(window_id "$CONTROL_TITLE")"
sleep 0.3
at() {
    read -r cx cy cw ch <<<"$(geometry "$control")"
    click_at "$(awk -v x="$cx" -v w="$cw" -v f="$1" 'BEGIN {printf "%d", x + w * f}')" \
        "$(awk -v y="$cy" -v h="$ch" -v f="$2" 'BEGIN {printf "%d", y + h * f}')"
    sleep 0.3
}
# Slot 0 registered, 5 minutes, the start, by clicks.
at 0.55 0.05
xdotool type --delay 20 "Sovy"
at 0.55 0.15
at 0.385 0.45
at 0.20 0.90
at 0.20 0.90
sleep 0.5

wmctrl -i -a "$control"
sleep 0.3
xdotool key F10
remote="$(window_id "Пульт с телефона")"
sleep 0.5
import -silent -window "$remote" "$WORK/remote.png"
address="$(zbarimg --raw -q "$WORK/remote.png" | head -n1)"
[[ "$address" =~ ^http://127\.0\.0\.1:[0-9]+/$ ]] || fail "the QR code reads '$address'"
port="${address##*:}"
port="${port%/}"
grep -q "^port=8480$" "$WORK/home.1/config/pelunda/remote.ini" ||
    fail "the settings keep no port: $(cat "$WORK/home.1/config/pelunda/remote.ini" 2>&1)"
[ "$port" -ge 8480 ] && [ "$port" -lt 8500 ] || fail "the remote is on port $port"

# Debian's Python, whose selenium the package lists install.
/usr/bin/python3 "$here/lib/remote_page.py" "$address" "$WORK" >"$WORK/page.log" 2>&1 &
page_pid=$!
step() {
    poll 60 eval "[ -e '$WORK/$1' ] || [ -e '$WORK/failed' ]" || fail "the page never reached '$1': $(tail -n 20 "$WORK/page.log")"
    [ ! -e "$WORK/failed" ] || fail "page: $(cat "$WORK/failed") $(tail -n 5 "$WORK/page.log")"
}
step asked
# The request waits in the remote window; the host goes there and answers by keys.
wmctrl -i -a "$remote"
sleep 0.3
still="$(picture_look "$board")"
xdotool key space
touch "$WORK/allowed"
step moved
poll 4 eval '[ "$(picture_look "$board")" != "$still" ]' ||
    fail "the move pressed on the page moved nothing on the board"
# The team at rest again, a move by keys at the board window (slot 1, then 3 steps).
sleep 4
touch "$WORK/console_rested"
step ready
wmctrl -i -a "$board"
sleep 0.3
xdotool key 1 3
touch "$WORK/console_moved"
step stranger_refused
# Off and on again by F10.
wmctrl -i -a "$control"
sleep 0.3
xdotool key F10
poll 5 eval '! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null' || fail "off, the port still answers"
xdotool key F10
poll 5 eval '(exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null' || fail "on again, the port is closed"
touch "$WORK/restarted"
step old_token_refused
wait "$page_pid" || fail "the page script failed: $(tail -n 20 "$WORK/page.log")"
kill -0 "$APP_PID" || fail "the program ended"
echo "PASS"

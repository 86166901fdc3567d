#!/usr/bin/env bash
# The phone remote against the real program, on loopback: F10 shows the remote window, whose QR
# code (read back from the screen) is the address it shows; a page in headless Chromium asks to
# pair, the host allows it at the remote window by keys, a move pressed on the page moves the
# token on the board window, a move by keys at the console reaches the page; a second browser
# with no allowance, and after the remote was turned off (F10 in the remote window) and on, the
# first one's token, control nothing.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/harness.bash" "${1:?path to the pelunda binary}"
source "$here/lib/remote.bash"

remote_game_started
remote_shown
port="${address##*:}"
port="${port%/}"
grep -q "^port=8480$" "$WORK/home.1/config/pelunda/remote.ini" ||
    fail "the settings keep no port: $(cat "$WORK/home.1/config/pelunda/remote.ini" 2>&1)"
[ "$port" -ge 8480 ] && [ "$port" -lt 8500 ] || fail "the remote is on port $port"

# Debian's Python, whose selenium the package lists install.
/usr/bin/python3 "$here/lib/remote_page.py" "$address" "$WORK" >"$WORK/page.log" 2>&1 &
page_pid=$!
paired_and_moved pressed
step stranger_refused
# Off by F10 in the remote window itself, and on again by F10 at the console.
wmctrl -i -a "$remote"
sleep 0.3
xdotool key F10
poll 5 eval '! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null' || fail "off, the port still answers"
hidden "$remote" || fail "off, the remote window is still shown"
wmctrl -i -a "$control"
sleep 0.3
xdotool key F10
poll 5 eval '(exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null' || fail "on again, the port is closed"
touch "$WORK/restarted"
step old_token_refused
wait "$page_pid" || fail "the page script failed: $(tail -n 20 "$WORK/page.log")"
kill -0 "$APP_PID" || fail "the program ended"
echo "PASS"

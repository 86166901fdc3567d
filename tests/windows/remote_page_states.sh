#!/usr/bin/env bash
# The phone's page tells the truth, in headless Chromium at 390 x 844 against the real program on
# loopback: paired before the start (the clock's place says the game has not begun) it starts the
# game; a refused change has its reason on a line ("Нельзя отнять столько времени: осталось 5
# минут"), a done one too; the end's confirmation comes into sight from the foot of the page;
# paused team cards say so; through a relay that stops passing bytes the page notices within ten
# seconds, disables its buttons and reconnects; the page works under "localhost"; F10 in the
# remote window turns the remote off, and the page says so. PELUNDA_SHOTS_DIR keeps the
# screenshots.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/harness.bash" "${1:?path to the pelunda binary}"
source "$here/lib/remote.bash"

remote_teams_ready
remote_shown
/usr/bin/python3 "$here/lib/remote_page_states.py" "$address" "$WORK" >"$WORK/page.log" 2>&1 &
page_pid=$!
step asked
wmctrl -i -a "$remote"
sleep 0.3
xdotool key space
touch "$WORK/allowed"
step reconnected
# The request of the page under localhost waits in the remote window beside the address.
import -silent -window "$remote" "$WORK/remote-window.png"
# F10 in the remote window itself.
wmctrl -i -a "$remote"
sleep 0.3
xdotool key F10
port="${address##*:}"
port="${port%/}"
poll 5 eval '! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null' || fail "off, the port still answers"
touch "$WORK/off"
step seen_off
wait "$page_pid" || fail "the page script failed: $(tail -n 20 "$WORK/page.log")"
kill -0 "$APP_PID" || fail "the program ended"
keep_screenshots
echo "the silent link noticed after $(cat "$WORK/noticed") s"
echo "PASS"

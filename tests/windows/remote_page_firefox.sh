#!/usr/bin/env bash
# The phone remote's page in Firefox on a phone-sized viewport, against the real program on
# loopback: a page in headless Firefox (390 x 844) asks to pair by taps and typing, the host
# allows it at the remote window by keys, a move tapped on the page moves the token on the board
# window, and a move by keys at the console reaches the page. Firefox is driven through its own
# WebDriver BiDi, with a fresh profile of its own.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/harness.bash" "${1:?path to the pelunda binary}"
browser_pid=""
stop_browser() {
    [ -n "$browser_pid" ] && kill -- "-$browser_pid" 2>/dev/null || true
    [ -n "$browser_pid" ] && wait "$browser_pid" 2>/dev/null || true
    cleanup
}
trap stop_browser EXIT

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

# Headless Firefox with a fresh profile, its WebDriver BiDi on a free loopback port, nothing
# fetched from outside.
profile="$WORK/firefox-profile"
mkdir -p "$profile" "$WORK/firefox-home"
cat >"$profile/user.js" <<'PREFS'
user_pref("app.update.enabled", false);
user_pref("app.normandy.enabled", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("services.settings.server", "http://127.0.0.1:9/");
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("dom.push.connection.enabled", false);
user_pref("network.dns.disablePrefetch", true);
user_pref("network.prefetch-next", false);
user_pref("browser.region.network.url", "");
user_pref("geo.provider.network.url", "");
user_pref("extensions.getAddons.cache.enabled", false);
PREFS
bidi="$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
HOME="$WORK/firefox-home" XDG_CONFIG_HOME="$WORK/firefox-home/config" \
    XDG_CACHE_HOME="$WORK/firefox-home/cache" MOZ_HEADLESS=1 \
    setsid firefox-esr --headless --no-remote --profile "$profile" \
    --remote-debugging-port "$bidi" --remote-allow-hosts 127.0.0.1 about:blank \
    >"$WORK/firefox.log" 2>&1 &
browser_pid=$!

/usr/bin/python3 "$here/lib/remote_page_firefox.py" "$address" "$WORK" "$bidi" >"$WORK/page.log" 2>&1 &
page_pid=$!
step() {
    poll 60 eval "[ -e '$WORK/$1' ] || [ -e '$WORK/failed' ]" || fail "the page never reached '$1': $(tail -n 20 "$WORK/page.log")"
    [ ! -e "$WORK/failed" ] || fail "page: $(cat "$WORK/failed") $(tail -n 5 "$WORK/page.log") $(tail -n 5 "$WORK/firefox.log")"
}
step asked
wmctrl -i -a "$remote"
sleep 0.3
still="$(picture_look "$board")"
xdotool key space
touch "$WORK/allowed"
step moved
poll 4 eval '[ "$(picture_look "$board")" != "$still" ]' ||
    fail "the move tapped on the page moved nothing on the board"
sleep 4
touch "$WORK/console_rested"
step ready
wmctrl -i -a "$board"
sleep 0.3
xdotool key 1 3
touch "$WORK/console_moved"
step followed
wait "$page_pid" || fail "the page script failed: $(tail -n 20 "$WORK/page.log")"
kill -0 "$APP_PID" || fail "the program ended"
echo "PASS"

#!/usr/bin/env bash
# The phone remote's page in Firefox on a phone-sized viewport, against the real program on
# loopback: a page in headless Firefox (390 x 844) asks to pair by taps and typing, the host
# allows it at the remote window by keys, a move tapped on the page moves the token on the board
# window, and a move by keys at the console reaches the page. Firefox is driven through its own
# WebDriver BiDi, with a fresh profile of its own.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/harness.bash" "${1:?path to the pelunda binary}"
source "$here/lib/remote.bash"
browser_pid=""
stop_browser() {
    [ -n "$browser_pid" ] && kill -- "-$browser_pid" 2>/dev/null || true
    [ -n "$browser_pid" ] && wait "$browser_pid" 2>/dev/null || true
    cleanup
}
trap stop_browser EXIT

remote_game_started
remote_shown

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
BROWSER_LOG="$WORK/firefox.log"

/usr/bin/python3 "$here/lib/remote_page_firefox.py" "$address" "$WORK" "$bidi" >"$WORK/page.log" 2>&1 &
page_pid=$!
paired_and_moved tapped
step followed
wait "$page_pid" || fail "the page script failed: $(tail -n 20 "$WORK/page.log")"
kill -0 "$APP_PID" || fail "the program ended"
echo "PASS"

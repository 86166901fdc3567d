#!/usr/bin/env bash
# The remote under a flood of strangers, on loopback: the program started under the desktop's
# limit of 1024 open files (prlimit, soft and hard), a game running and the remote on; for 35 s
# another process keeps trying to hold 1100 bare connections, 200 slow clients and 200 silent
# WebSockets from 155 other loopback addresses (lib/remote_load.py). Meanwhile the board window
# keeps painting its clock, a test phone pairs (the host allows it at the remote window by keys)
# and moves a team, the move is in the save, and the clock's journal keeps growing; the phone's
# clocks count as the seconds go. Afterwards the program's descriptors go back to where they
# were. Prints the figures: open files at the peak, the flood's counts, the clock's seconds.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/harness.bash" "${1:?path to the pelunda binary}"
source "$here/lib/remote.bash"
seconds=35

# The program under the limit a desktop session gives, which it cannot raise past.
cat >"$WORK/limited" <<SCRIPT
#!/bin/sh
exec prlimit --nofile=1024:1024 -- "$PELUNDA" "\$@"
SCRIPT
chmod +x "$WORK/limited"
PELUNDA="$WORK/limited"
remote_game_started
remote_shown
port="${address##*:}"
port="${port%/}"
grep -q "^Max open files *1024 *1024 " "/proc/$APP_PID/limits" ||
    fail "the program is not under the limit: $(grep 'Max open files' "/proc/$APP_PID/limits")"
open_files() { find "/proc/$APP_PID/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l; }
before="$(open_files)"
journal="$(home_folder)/data/pelunda/game.clock"
journal_before="$(stat -c %s "$journal" 2>/dev/null || echo 0)"

cpu() { awk '{print $14 + $15}' "/proc/$APP_PID/stat"; }  # ticks of user and system time
cpu_before="$(cpu)"
/usr/bin/python3 "$here/lib/remote_load.py" "$port" "$seconds" "$WORK" >"$WORK/page.log" 2>&1 &
flood_pid=$!
# The open files, every 0.2 s, while the flood lasts.
(while kill -0 "$flood_pid" 2>/dev/null; do open_files; sleep 0.2; done >"$WORK/open_files") &
sampler_pid=$!

step asked
wmctrl -i -a "$remote"
sleep 0.3
xdotool key space
touch "$WORK/allowed"
step moved
# The move in the save: slot 0 from point 1 to point 3.
poll 10 eval 'saved | grep -o "\"score\":[0-9]*" | head -n1 | grep -qx "\"score\":3"' ||
    fail "the phone's move is not in the save: $(saved | grep -o '"score":[0-9]*' | head -n1)"
# The board window painted anew as its clock counts, under the flood.
first="$(import -silent -window "$board" rgb:- 2>/dev/null | md5sum)"
sleep 2.5
[ "$first" != "$(import -silent -window "$board" rgb:- 2>/dev/null | md5sum)" ] ||
    fail "the board window did not change in 2.5 s of the flood"
step flood_over
wait "$flood_pid" || fail "the flood failed: $(tail -n 20 "$WORK/page.log")"
wait "$sampler_pid" || true
kill -0 "$APP_PID" || fail "the program ended"
cpu_flood=$(( $(cpu) - cpu_before ))
peak="$(sort -n "$WORK/open_files" | tail -n1)"
# Every stranger's descriptor given back: nothing left half-closed.
poll 15 eval '[ "$(open_files)" -le $((before + 2)) ]' ||
    fail "after the flood the program holds $(open_files) files, $before before it"
journal_after="$(stat -c %s "$journal" 2>/dev/null || echo 0)"
[ "$journal_after" -gt "$journal_before" ] || fail "the clock's journal did not grow ($journal_before bytes)"

/usr/bin/python3 - "$WORK/flood.json" "$peak" "$before" "$(open_files)" <<'PY' || fail "see above"
import json, sys
report = json.load(open(sys.argv[1]))
stats, clocks = report["stats"], report["clocks"]
def seconds(text):
    minutes, secs = text.split(":")
    return int(minutes) * 60 + int(secs)
counted = [(at, seconds(clock)) for at, clock in clocks if ":" in clock]
if len(counted) < 10:
    sys.exit("FAIL: the phone saw %d clocks" % len(counted))
(t0, c0), (t1, c1) = counted[0], counted[-1]
# The clock counts down as the seconds go: within two seconds of the time that passed.
if abs((c0 - c1) - (t1 - t0)) > 2:
    sys.exit("FAIL: the clock went %d s in %.1f s" % (c0 - c1, t1 - t0))
print("open files: %s before, %s at the peak (limit 1024), %s after"
      % (sys.argv[3], sys.argv[2], sys.argv[4]))
print("flood over %.0f s: %d connections opened, %d refused by the system, %d closed by the program, "
      "%d WebSockets upgraded, %d slow requests answered 408, at most %d held at once by the flood"
      % (report["seconds"], stats["opened"], stats["refused"], stats["closed_by_program"],
         stats["upgraded"], stats["answered_408"], stats["held_most"]))
print("the phone's clock: %d s counted in %.1f s (%d states seen); its request waiting %.2f s "
      "after it began to connect" % (c0 - c1, t1 - t0, len(counted), stats["phone_waiting_after"]))
PY
echo "the program's CPU over the flood: $(awk -v t="$cpu_flood" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN {printf "%.2f s (%.1f %% of one core)", t / hz, 100 * t / hz / s}')"
echo "clock journal: $journal_before -> $journal_after bytes"
echo "PASS"

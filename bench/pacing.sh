#!/usr/bin/env bash
# Runs the pacing driver in real windows on a private 1920x1080 Xvfb with openbox: a ten-team
# game on board 4, full screen, ten seconds of scripted moves. Prints the intervals between
# animation ticks and between painted frames, frames per tick and the peak resident set.
#
#   bench/pacing.sh [path/to/pelunda_pacing] [seconds] [WIDTHxHEIGHT]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
driver="${1:-$root/build/bench/bench/pelunda_pacing}"
seconds="${2:-10}"
size="${3:-1920x1080}"
work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 0.5
# On the private display whatever the caller's QT_QPA_PLATFORM or Wayland session says.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$driver" "$seconds"

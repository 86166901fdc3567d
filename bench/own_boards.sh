#!/usr/bin/env bash
# Start-up with twelve boards from disk made from 4000 x 3000 photos against start-up with
# none, in real windows on a private Xvfb with openbox: the time from the start until both
# windows are on screen, and the resident set a second later (and its peak), as ratios of the
# two in one run. The cases alternate, three starts each; medians.
#
#   bench/own_boards.sh [path/to/pelunda] [path/to/pelunda_make_photos] [starts]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/bench/app/pelunda}"
make_photos="${2:-$root/build/bench/bench/pelunda_make_photos}"
starts="${3:-3}"
work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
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

mkdir -p "$work/none/data/pelunda" "$work/twelve/data/pelunda/boards"
"$make_photos" "$work/twelve/data/pelunda/boards" 12 4000x3000
photos_kb=$(du -sk "$work/twelve/data/pelunda/boards" | cut -f1)

visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# one_start CASE: starts the program on CASE's data folder; prints "ms rss_kb hwm_kb".
one_start() {
    local home="$work/$1" began now
    rm -rf "$home/runtime" "$home/config" "$home/data/pelunda/game.json"
    mkdir -p -m 700 "$home/runtime"
    mkdir -p "$home/config"
    began=$(date +%s%N)
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$home" XDG_DATA_HOME="$home/data" \
        XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
        "$program" >"$work/app.out" 2>"$work/app.err" &
    app_pid=$!
    for _ in $(seq 3000); do
        visible "Пелунда — пульт ведущего" && visible "Пелунда — игровое поле" && break
        sleep 0.005
    done
    now=$(date +%s%N)
    sleep 1
    local rss hwm
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app_pid/status")
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$app_pid/status")
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    echo "$(( (now - began) / 1000000 )) $rss $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

: >"$work/none.txt"
: >"$work/twelve.txt"
for _ in $(seq "$starts"); do
    one_start none >>"$work/none.txt"
    one_start twelve >>"$work/twelve.txt"
done
for c in none twelve; do
    read -r "${c}_ms" < <(cut -d' ' -f1 "$work/$c.txt" | median)
    read -r "${c}_rss" < <(cut -d' ' -f2 "$work/$c.txt" | median)
    read -r "${c}_hwm" < <(cut -d' ' -f3 "$work/$c.txt" | median)
done
echo "own boards: twelve folders of 4000 x 3000 JPEG photos ($photos_kb KB on disk), $starts starts each"
echo "  to both windows: none ${none_ms} ms, twelve ${twelve_ms} ms, ratio $(awk "BEGIN {printf \"%.2f\", $twelve_ms / $none_ms}") (target at most 1.3)"
echo "  resident a second later: none ${none_rss} KiB, twelve ${twelve_rss} KiB, ratio $(awk "BEGIN {printf \"%.2f\", $twelve_rss / $none_rss}") (target at most 1.3)"
echo "  peak resident: none ${none_hwm} KiB, twelve ${twelve_hwm} KiB, ratio $(awk "BEGIN {printf \"%.2f\", $twelve_hwm / $none_hwm}")"
grep -h '^Pelunda' "$work/app.err" | head -3 || true

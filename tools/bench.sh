#!/usr/bin/env bash
# Builds the benchmark suite in Release (build/bench) and runs all of it: the pixel checks of
# the fast paths, the timed cases with five repetitions each (medians, ratios to the memcpy
# baseline and targets at the end), the phone remote on loopback (a page's move to the painted
# frame, a change to the pages, frame pacing under a flood, idle cost with five pages), then
# ten seconds of pacing in real windows under Xvfb at 1920x1080 and at 3840x2160.
#
#   tools/bench.sh [--cores N] [--repetitions N] [--no-pacing] [benchmark options...]
#
# --cores N pins everything to the first N cores, to see a smaller machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cores=""
repetitions=5
pacing=1
passed=()
while [ $# -gt 0 ]; do
    case "$1" in
    --cores) cores="$2"; shift 2 ;;
    --repetitions) repetitions="$2"; shift 2 ;;
    --no-pacing) pacing=0; shift ;;
    *) passed+=("$1"); shift ;;
    esac
done
"$root/tools/ensure_packages.sh" @run @bench
build="$root/build/bench"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELUNDA_BUILD_BENCHMARKS=ON \
        -DPELUNDA_BUILD_TESTS=OFF -DPELUNDA_BUILD_TOOLS=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" \
    --target pelunda_bench pelunda_bench_checks pelunda_pacing pelunda_remote_bench \
    pelunda pelunda_make_photos pelunda_slow_sync \
    -- --no-print-directory >/dev/null

pin=()
if [ -n "$cores" ]; then
    pin=(taskset -c "0-$((cores - 1))")
fi
echo "cores: ${cores:-$(nproc)} of $(nproc)"
QT_QPA_PLATFORM=offscreen "${pin[@]}" "$build/bench/pelunda_bench_checks" --gtest_brief=1
status=0
"${pin[@]}" "$build/bench/pelunda_bench" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true "${passed[@]}" || status=$?
echo
QT_QPA_PLATFORM=offscreen "${pin[@]}" "$build/bench/pelunda_remote_bench" || status=$?
if [ "$pacing" = 1 ]; then
    echo
    "${pin[@]}" "$root/bench/own_boards.sh" "$build/app/pelunda" "$build/bench/pelunda_make_photos"
    for size in 1920x1080 3840x2160; do
        echo
        echo "pacing: ten-team game on board 4, full screen $size, 10 s of moves"
        "${pin[@]}" "$root/bench/pacing.sh" "$build/bench/pelunda_pacing" 10 "$size" 2>/dev/null
    done
    # Late in a long lesson: 400 moves behind the game, saved on every change; then the same on
    # a disk slow to sync; then idle (nobody moving) after 400 moves and after none.
    saves="$(mktemp -d)"
    echo
    echo "pacing: 400 moves behind the game, saved on every change, 1920x1080"
    PELUNDA_PACING_MOVES=400 PELUNDA_PACING_SAVE_FOLDER="$saves/late" "${pin[@]}" \
        "$root/bench/pacing.sh" "$build/bench/pelunda_pacing" 10 1920x1080 2>/dev/null
    echo
    echo "pacing: the same with fsync and fdatasync delayed by 200 ms"
    LD_PRELOAD="$build/bench/libpelunda_slow_sync.so" PELUNDA_PACING_MOVES=400 \
        PELUNDA_PACING_SAVE_FOLDER="$saves/slow" "${pin[@]}" \
        "$root/bench/pacing.sh" "$build/bench/pelunda_pacing" 10 1920x1080 2>/dev/null
    for moves in 0 400; do
        echo
        echo "idle: a running game saved on every change, nobody moving, $moves moves behind it"
        PELUNDA_PACING_IDLE=1 PELUNDA_PACING_MOVES="$moves" \
            PELUNDA_PACING_SAVE_FOLDER="$saves/idle$moves" "${pin[@]}" \
            "$root/bench/pacing.sh" "$build/bench/pelunda_pacing" 10 1920x1080 2>/dev/null |
            grep -E '^(moves|cpu)'
    done
    rm -rf "$saves"
fi
exit "$status"

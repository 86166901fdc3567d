#!/usr/bin/env bash
# The board editor's zoom and choice of points with the real keys and mouse: two points placed
# 120 screen pixels apart at the whole picture and two more after Ctrl+plus twice lie 1.5625
# times closer on the picture; Ctrl+click chooses a second point, and Alt+Down moves both
# chosen points, not the others; Ctrl+0 shows the whole picture again.
# shellcheck source=lib/editor.bash
source "$(dirname "$0")/lib/editor.bash" "$1"

photo="$WORK/photo.png"
a_photo "$photo"
folder="$BOARDS/Новое поле"
start_display 1600x900
start_editor "$photo"
win="$(editor_window)"
click_picture "$win" -60 -200
click_picture "$win" 60 -200
keys "$win" ctrl+plus ctrl+plus
click_picture "$win" -60 0
click_picture "$win" 60 0
keys "$win" ctrl+0
# Point 2 chosen with a click, point 4 added with Ctrl and a click (at the whole picture again,
# where it now lies 60 / 1.5625 screen pixels right of the middle).
click_picture "$win" 60 -200
xdotool keydown ctrl
click_picture "$win" 38 0
xdotool keyup ctrl
keys "$win" alt+Down alt+Down alt+Down ctrl+s
described() { [ -f "$folder/board.txt" ]; }
poll 10 described || fail "Ctrl+S wrote no board: $(ls -R "$BOARDS" 2>&1)"
mapfile -t lines < <(tr -d '\r' <"$folder/board.txt")
[ "${lines[0]}" = 4 ] || fail "board.txt has ${lines[0]} points, not 4"
# After N, D and an empty line, lines 2p + 1 and 2p + 2 hold point p's corner.
x() { echo "${lines[$((2 * $1 + 1))]}"; }
y() { echo "${lines[$((2 * $1 + 2))]}"; }
apart_whole=$(($(x 2) - $(x 1)))
apart_zoomed=$(($(x 4) - $(x 3)))
expected=$(awk -v d="$apart_whole" 'BEGIN { printf "%d", d / 1.5625 + 0.5 }')
[ $((apart_zoomed - expected)) -le 2 ] && [ $((expected - apart_zoomed)) -le 2 ] ||
    fail "zoomed points $apart_zoomed apart, at the whole picture $apart_whole (expected $expected)"
# Each pair was placed on one screen row: the chosen points 2 and 4 lie 3 lower now.
[ $(($(y 2) - $(y 1))) = 3 ] && [ $(($(y 4) - $(y 3))) = 3 ] ||
    fail "not both chosen points moved: $(tr -d '\r' <"$folder/board.txt" | head -n 10 | tr '\n' ' ')"
keys "$win" ctrl+q
await_exit 10
[ "$EXIT_STATUS" = 0 ] || fail "the editor ended with $EXIT_STATUS"
echo "PASS: zoomed points are placed at their picture place; chosen points move together"

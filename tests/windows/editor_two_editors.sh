#!/usr/bin/env bash
# Two editors on one board lose nothing of each other's: the board "Лес" opened in editor A and
# then in editor B opens in B as a copy; a point added in B and Ctrl+S save it beside, as
# "Лес 2", with A's board as it was; a point added in A and Ctrl+S save into "Лес" without a
# question, and B's board keeps B's points. Saved meanwhile by another program, the board is
# not overwritten without a question.
# shellcheck source=lib/editor.bash
source "$(dirname "$0")/lib/editor.bash" "$1"

resources="$(dirname "$0")/../../resources"
forest="$BOARDS/Лес"
mkdir -p "$forest"
cp "$resources/field3specs.txt" "$forest/board.txt"
cp "$resources/field3.png" "$forest/board.png"
printf 'Лес\r\n' >"$forest/name.txt"
points() { head -n1 "$1/board.txt" | tr -d '\r'; }

start_display 1600x900
start_editor "$forest"
a="$(editor_window)"
a_pid="$APP_PID"
# The second editor, of the same user, on the same board.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$EDITOR_HOME" \
    XDG_DATA_HOME="$EDITOR_HOME/data" XDG_RUNTIME_DIR="$EDITOR_HOME/runtime" \
    XDG_CONFIG_HOME="$EDITOR_HOME/config" \
    "$EDITOR" "$forest" >"$WORK/editor-b.out" 2>"$WORK/editor-b.err" &
b_pid=$!
trap 'kill "$b_pid" 2>/dev/null || true; cleanup' EXIT
b=""
for _ in $(seq 200); do
    b="$(window_titled "^Лес\\* — ${EDITOR_TITLE_END}\$")"
    [ -n "$b" ] && break
    sleep 0.05
done
[ -n "$b" ] || fail "the second editor shows no copy of the board: $(wmctrl -l)"
b=$((b))

# The windows lie one over the other: each is raised before it is clicked.
xdotool windowactivate --sync "$b" >/dev/null 2>&1 || true
click_picture "$b" 200 200
keys "$b" ctrl+s
poll 10 test -f "$BOARDS/Лес 2/board.txt" || fail "B's Ctrl+S did not save beside the board: $(ls "$BOARDS")"
[ "$(points "$BOARDS/Лес 2")" = 17 ] || fail "B's board has $(points "$BOARDS/Лес 2") points"
[ "$(points "$forest")" = 16 ] || fail "B's save changed A's board"

xdotool windowactivate --sync "$a" >/dev/null 2>&1 || true
sleep 0.3
click_picture "$a" 200 200
keys "$a" ctrl+s
poll 10 bash -c "[ \"\$(head -n1 '$forest/board.txt' | tr -d '\r')\" = 17 ]" ||
    fail "A's Ctrl+S did not save into its own board"
sleep 0.5
no_window_titled "^${EDITOR_TITLE_END}\$" || fail "A's save asked a question"
[ "$(points "$BOARDS/Лес 2")" = 17 ] || fail "A's save changed B's board"
[ "$(ls "$BOARDS" | wc -l)" = 2 ] || fail "boards now: $(ls "$BOARDS")"

close_window "$b"
for _ in $(seq 200); do kill -0 "$b_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$b_pid" 2>/dev/null && fail "editor B did not end"

# The board saved meanwhile by another program: A's next Ctrl+S asks, and Escape writes nothing.
sed -i 's/\r$//' "$forest/board.txt"
theirs="$(md5sum <"$forest/board.txt")"
xdotool windowactivate --sync "$a" >/dev/null 2>&1 || true
click_picture "$a" 260 -150
keys "$a" ctrl+s
question="$(dialog_with "^${EDITOR_TITLE_END}\$")" || fail "saving over a board changed on disk asked nothing"
keys "$question" Escape
poll 5 no_window_titled "^${EDITOR_TITLE_END}\$" || fail "the question did not close on Escape"
[ "$(md5sum <"$forest/board.txt")" = "$theirs" ] || fail "the board changed on disk was overwritten"
keys "$a" ctrl+z
APP_PID="$a_pid"
close_window "$a"
await_exit 10
[ "$EXIT_STATUS" = 0 ] || fail "editor A ended with $EXIT_STATUS"
echo "PASS: two editors on one board keep each other's work"

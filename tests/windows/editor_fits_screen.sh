#!/usr/bin/env bash
# The board editor's window fits the screen it opens on, a school laptop's 1366 x 768 and a
# projector's 1024 x 768 included: the whole window with its frame lies on the screen, the
# status line at its foot among it, and the picture does not move when the first message comes
# there (a point refused past the 21st). PELUNDA_SHOTS=FOLDER keeps a screenshot of each.
# shellcheck source=lib/editor.bash
source "$(dirname "$0")/lib/editor.bash" "$1"

photo="$WORK/photo.png"
a_photo "$photo"

# picture_top ID: the first row, from the window's top, where the picture begins down the middle
# of the canvas (the canvas around it is painted rgb(40,44,52)).
picture_top() {
    local w h
    read -r _ _ w h <<<"$(geometry "$1")"
    import -silent -window "$1" -crop "1x$((h - 40))+$(((w - 380) / 2))+40" -depth 8 txt:"$WORK/column.txt"
    awk -F'[(),: ]+' 'NR > 1 && $2 >= 0 { seen = seen || ($3 == 40 && $4 == 44 && $5 == 52) }
        NR > 1 && seen && !($3 == 40 && $4 == 44 && $5 == 52) { print $2 + 40; exit }' "$WORK/column.txt"
}
for size in 1366x768 1024x768; do
    start_display "$size"
    start_editor "$photo"
    win="$(editor_window)"
    poll 5 inside_screen "$win" || fail "at $size the window leaves the screen: $(geometry "$win"), frame $(frame_extents "$win")"
    read -r _ _ w h <<<"$(geometry "$win")"
    [ "$w" -ge 900 ] && [ "$h" -ge 600 ] || fail "at $size the window is only ${w} x ${h}"
    # 22 clicks along the middle: the last is refused on the status line; the picture stays put.
    top="$(picture_top "$win")"
    [ -n "$top" ] || fail "at $size no picture on the canvas"
    for k in $(seq 0 21); do
        click_picture "$win" $((k * 22 - 240)) $(((k % 2) * 60 - 30))
    done
    sleep 0.5
    [ -n "${PELUNDA_SHOTS:-}" ] && mkdir -p "$PELUNDA_SHOTS" && import -window root "$PELUNDA_SHOTS/editor-$size.png"
    # The status line shows the refusal: something is written along the window's foot.
    foot="$(import -silent -window "$win" -crop "$((w - 400))x14+4+$((h - 18))" -format '%[fx:standard_deviation]' info:)"
    awk -v s="$foot" 'BEGIN { exit !(s > 0.02) }' || fail "at $size nothing is written on the status line (deviation $foot)"
    [ "$(picture_top "$win")" = "$top" ] || fail "at $size the picture moved from row $top to $(picture_top "$win") with the first message"
    keys "$win" ctrl+z
    close_window "$win"
    question="$(dialog_with "^${EDITOR_TITLE_END}\$")" || fail "closing with 22 clicks asked nothing"
    keys "$question" Cyrillic_en
    await_exit 10
    [ "$EXIT_STATUS" = 0 ] || fail "the editor ended with $EXIT_STATUS"
    stop_window_manager
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
done
echo "PASS: the editor fits 1366 x 768 and 1024 x 768"

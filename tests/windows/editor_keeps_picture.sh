#!/usr/bin/env bash
# The board editor keeps the teacher's picture: a board made on it with the path to be drawn and
# saved, then opened again from its folder, edited and saved, still holds the picture file byte
# for byte, and the settings beside it ask the game to draw the path.
# shellcheck source=lib/editor.bash
source "$(dirname "$0")/lib/editor.bash" "$1"

photo="$WORK/photo.png"
a_photo "$photo"
folder="$BOARDS/Новое поле"
start_display 1600x900
start_editor "$photo"
win="$(editor_window)"
for offset in "-300 -150" "0 -150" "300 -150" "300 150"; do
    # shellcheck disable=SC2086
    click_picture "$win" $offset
done
keys "$win" ctrl+d ctrl+s
poll 10 test -f "$folder/settings.txt" || fail "Ctrl+S wrote no board into $BOARDS: $(ls -R "$BOARDS" 2>&1)"
cmp -s "$photo" "$folder/board.png" || fail "the saved board.png is not the teacher's picture"
grep -q '^path=drawn' "$folder/settings.txt" || fail "settings.txt: $(cat "$folder/settings.txt")"
[ "$(head -n1 "$folder/board.txt" | tr -d '\r')" = 4 ] || fail "board.txt: $(head -n1 "$folder/board.txt")"
keys "$win" ctrl+q
await_exit 10
[ "$EXIT_STATUS" = 0 ] || fail "the editor ended with $EXIT_STATUS"

# Opened again from its folder: point 1 chosen, moved, saved.
before="$(md5sum <"$folder/board.txt")"
start_editor "$folder"
win="$(editor_window)"
keys "$win" Next alt+Right alt+Right alt+Right ctrl+s
# The file read again on every try: the save runs beside the window and may take a moment.
description_changed() { [ "$(md5sum <"$folder/board.txt")" != "$before" ]; }
poll 10 description_changed || fail "the moved point was not saved"
cmp -s "$photo" "$folder/board.png" || fail "the second save changed board.png"
grep -q '^path=drawn' "$folder/settings.txt" || fail "settings.txt: $(cat "$folder/settings.txt")"
# The folder the save replaced goes once the swap is on the disk, a moment after the new one.
one_folder() { [ "$(find "$BOARDS" -mindepth 1 -maxdepth 1 | wc -l)" = 1 ]; }
poll 10 one_folder || fail "more than the board's folder in $BOARDS: $(ls -a "$BOARDS")"
keys "$win" ctrl+q
await_exit 10
echo "PASS: the picture file stays the teacher's through two saves"

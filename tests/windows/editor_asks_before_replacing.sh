#!/usr/bin/env bash
# The board editor asks before it saves over another board: "Сохранить в папку…" into the
# folder of the board "Лес" brings a question; Escape leaves "Лес" as it was, Enter ("Сохранить
# оба") saves beside it.
# shellcheck source=lib/editor.bash
source "$(dirname "$0")/lib/editor.bash" "$1"

resources="$(dirname "$0")/../../resources"
other="$BOARDS/Les"
mkdir -p "$other"
cp "$resources/field3specs.txt" "$other/board.txt"
cp "$resources/field3.png" "$other/board.png"
printf 'Лес\r\n' >"$other/name.txt"
digest() { (cd "$other" && cat board.txt board.png name.txt | md5sum); }
kept="$(digest)"

photo="$WORK/photo.png"
a_photo "$photo"
start_display 1600x900
start_editor "$photo"
win="$(editor_window)"
for offset in "-300 -150" "0 -150" "300 150"; do
    # shellcheck disable=SC2086
    click_picture "$win" $offset
done

save_into_les() {
    keys "$win" ctrl+shift+s
    local files
    files="$(dialog_with "Папка поля, или папка полей игры")" || fail "no folder dialog"
    sleep 0.5
    xdotool windowactivate --sync "$files" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$other"
    sleep 0.3
    xdotool key Escape  # the completion list, when it shows
    sleep 0.2
    xdotool key Return
}

save_into_les
question="$(dialog_with "^${EDITOR_TITLE_END}\$")" || fail "saving over the board Лес asked nothing"
keys "$question" Escape
poll 5 no_window_titled "^${EDITOR_TITLE_END}\$" || fail "the question did not close on Escape"
[ "$(digest)" = "$kept" ] || fail "the board Лес changed although the teacher cancelled"
[ ! -e "$BOARDS/Les 2" ] || fail "a board was saved although the teacher cancelled"

save_into_les
question="$(dialog_with "^${EDITOR_TITLE_END}\$")" || fail "the second save asked nothing"
keys "$question" Return
poll 10 test -f "$BOARDS/Les 2/board.txt" || fail "Сохранить оба saved nothing: $(ls "$BOARDS")"
[ "$(digest)" = "$kept" ] || fail "the board Лес changed"
[ "$(head -n1 "$BOARDS/Les 2/board.txt" | tr -d '\r')" = 3 ] || fail "Les 2 is not the new board"
close_window "$win"
await_exit 10
echo "PASS: saving over another board asks"

#!/usr/bin/env bash
# The board editor asks before another picture replaces an edited board: Ctrl+O on unsaved
# points brings the question first; "Отмена" (Escape) keeps the board and opens nothing;
# "Сохранить" (Enter) saves it into the teacher's boards before the file dialog opens; and
# "Не сохранять" (its letter Н) is final: the picture chosen opens without a second question,
# and the board on disk keeps the points it was saved with. Ctrl+N asks the same way.
# shellcheck source=lib/editor.bash
source "$(dirname "$0")/lib/editor.bash" "$1"

photo="$WORK/photo.png"
a_photo "$photo"
start_display 1600x900
start_editor "$photo"
win="$(editor_window)"
for offset in "-300 -150" "0 -150" "300 150"; do
    # shellcheck disable=SC2086
    click_picture "$win" $offset
done
poll 5 bash -c "xprop -id $win _NET_WM_NAME | grep -q '\*'" || fail "title after three points: $(title_of "$win")"
keys "$win" ctrl+o
question="$(dialog_with "^${EDITOR_TITLE_END}\$")" || fail "Ctrl+O opened no question about the unsaved board"
keys "$question" Escape
poll 5 no_window_titled "^${EDITOR_TITLE_END}\$" || fail "the question did not close on Escape"
no_window_titled "Картинка для нового поля — $EDITOR_TITLE_END" ||
    fail "the file dialog opened although the teacher cancelled"
title_of "$win" | grep -q '\*' || fail "the board is no longer the edited one: $(title_of "$win")"

keys "$win" ctrl+o
question="$(dialog_with "^${EDITOR_TITLE_END}\$")" || fail "the second Ctrl+O asked nothing"
keys "$question" Return
files="$(dialog_with "Картинка для нового поля")" || fail "no file dialog after saving"
[ "$(head -n1 "$BOARDS/Новое поле/board.txt" | tr -d '\r')" = 3 ] ||
    fail "the board was not saved before the file dialog: $(ls -R "$BOARDS" 2>&1)"
keys "$files" Escape
poll 5 no_window_titled "Картинка для нового поля — $EDITOR_TITLE_END" || fail "file dialog stays"

# A fourth point, dropped with "Не сохранять", then another picture chosen in the dialog.
click_picture "$win" -300 150
poll 5 bash -c "xprop -id $win _NET_WM_NAME | grep -q '\*'" || fail "the fourth point left the board unmodified"
keys "$win" ctrl+o
question="$(dialog_with "^${EDITOR_TITLE_END}\$")" || fail "the third Ctrl+O asked nothing"
keys "$question" Cyrillic_en
files="$(dialog_with "Картинка для нового поля")" || fail "no file dialog after «Не сохранять»"
other="$WORK/other.png"
cp "$photo" "$other"
sleep 0.5
xdotool windowactivate --sync "$files" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$other"
sleep 0.3
xdotool key Escape  # the completion list, when it shows
sleep 0.2
xdotool key Return
poll 5 no_window_titled "Картинка для нового поля — $EDITOR_TITLE_END" || fail "the file dialog stays"
sleep 1
no_window_titled "^${EDITOR_TITLE_END}\$" || fail "«Не сохранять» was asked a second time"
[ "$(head -n1 "$BOARDS/Новое поле/board.txt" | tr -d '\r')" = 3 ] ||
    fail "the dropped point was saved: $(head -n1 "$BOARDS/Новое поле/board.txt")"
poll 5 bash -c "! xprop -id $win _NET_WM_NAME | grep -q '\*'" || fail "the new picture did not open: $(title_of "$win")"

# Ctrl+N on an edited board asks too: Escape keeps it, «Не сохранять» empties the editor.
click_picture "$win" 0 0
poll 5 bash -c "xprop -id $win _NET_WM_NAME | grep -q '\*'" || fail "the point left the board unmodified"
keys "$win" ctrl+n
question="$(dialog_with "^${EDITOR_TITLE_END}\$")" || fail "Ctrl+N asked nothing"
keys "$question" Escape
poll 5 no_window_titled "^${EDITOR_TITLE_END}\$" || fail "the question did not close on Escape"
title_of "$win" | grep -q '\*' || fail "Escape let the edited board go: $(title_of "$win")"
keys "$win" ctrl+n
question="$(dialog_with "^${EDITOR_TITLE_END}\$")" || fail "the second Ctrl+N asked nothing"
keys "$question" Cyrillic_en
poll 5 bash -c "[ \"\$(xprop -id $win _NET_WM_NAME | sed -n 's/^[^\"]*\"\(.*\)\"\$/\1/p')\" = 'Новое поле — $EDITOR_TITLE_END' ]" ||
    fail "Ctrl+N did not empty the editor: $(title_of "$win")"
close_window "$win"
await_exit 10
[ "$EXIT_STATUS" = 0 ] || fail "the editor ended with $EXIT_STATUS"
echo "PASS: Ctrl+O asks about the unsaved board first"

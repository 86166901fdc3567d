# Shared by the board editor's real-window tests, on top of harness.bash: the editor started on
# the private display in its own home and data folders, its window found, clicks on its picture.
# shellcheck source=harness.bash
source "$(dirname "${BASH_SOURCE[0]}")/harness.bash"

EDITOR="$(cd "$(dirname "$PELUNDA")/.." && pwd)/editor/pelunda-board-editor"
[ -x "$EDITOR" ] || fail "no editor at $EDITOR"
EDITOR_HOME="$WORK/editor-home"
BOARDS="$EDITOR_HOME/data/pelunda/boards"
EDITOR_TITLE_END="Редактор полей Пелунды"

# start_editor ARGS...: the editor with its own home, data, runtime and config folders.
start_editor() {
    mkdir -p "$EDITOR_HOME/data" "$EDITOR_HOME/runtime" "$EDITOR_HOME/config"
    chmod 700 "$EDITOR_HOME/runtime"
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$EDITOR_HOME" \
        XDG_DATA_HOME="$EDITOR_HOME/data" XDG_RUNTIME_DIR="$EDITOR_HOME/runtime" \
        XDG_CONFIG_HOME="$EDITOR_HOME/config" \
        "$EDITOR" "$@" >"$WORK/editor.out" 2>"$WORK/editor.err" &
    APP_PID=$!
}

# window_titled REGEX: the X id of the first managed window whose full title (as the window
# manager shows it) matches REGEX. Qt's WM_NAME, which xdotool searches, lacks the display name.
window_titled() {
    wmctrl -l | awk -v pattern="$1" '{ id = $1; $1 = $2 = $3 = ""; sub(/^ +/, "") }
        $0 ~ pattern { print id; exit }'
}

# editor_window: the X id of the editor's main window (its title ends with the program's name).
editor_window() {
    local id=""
    for _ in $(seq 200); do
        id="$(window_titled " — ${EDITOR_TITLE_END}\$")"
        [ -n "$id" ] && printf '%d\n' "$id" && return 0
        sleep 0.05
    done
    fail "no editor window; its errors: $(cat "$WORK/editor.err")"
}

# title_of ID: the window's full title.
title_of() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p'
}

# click_picture ID DX DY: a click DX, DY pixels off the middle of the picture's area (the window
# less the 350-pixel panel on its right).
click_picture() {
    local x y w h
    read -r x y w h <<<"$(geometry "$1")"
    click_at $((x + (w - 350) / 2 + $2)) $((y + h / 2 + $3))
}

# keys ID KEY...: keys pressed in the window, which is brought to the front first.
keys() {
    local id="$1"
    shift
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers --delay 60 "$@"
}

# dialog_with REGEX: the X id of a window whose title matches REGEX (waits up to 10 s).
dialog_with() {
    local id=""
    for _ in $(seq 200); do
        id="$(window_titled "$1")"
        [ -n "$id" ] && printf '%d\n' "$id" && return 0
        sleep 0.05
    done
    return 1
}

# no_window_titled REGEX: succeeds when no managed window's title matches REGEX.
no_window_titled() {
    [ -z "$(window_titled "$1")" ]
}

# a_photo PATH: a picture to make a board on (one of the game's own, as any picture serves).
a_photo() {
    cp "$(dirname "${BASH_SOURCE[0]}")/../../../resources/field2.png" "$1"
}

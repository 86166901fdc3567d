#!/usr/bin/env bash
# Takes the guide's screenshots of the board editor: each scene of tools/scenes/editor_scenes
# in the real window under Xvfb with openbox. Usage: tools/editor_screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/ensure_packages.sh" @run @test
build="${1:-$root/build/test}"
out="${2:-$root/docs/screenshots}"
scenes_bin="$build/tools/scenes/pelunda_editor_scenes"
cmake --build "$build" --target pelunda_editor_scenes pelunda -j"$(nproc)" >/dev/null
mkdir -p "$out"

shoot() {  # shoot SCENE NAME
    local scene="$1" name="$2" work
    work="$(mktemp -d)"
    Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    local xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"
    openbox --sm-disable >/dev/null 2>&1 &
    local wm=$!
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
    # A scratch home: the scenes save nothing into the real one.
    HOME="$work" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb \
        "$scenes_bin" "$scene" >"$work/out" 2>"$work/err" &
    local app=$!
    for _ in $(seq 300); do grep -q READY "$work/out" 2>/dev/null && break; sleep 0.05; done
    grep -q READY "$work/out" || { echo "scene $scene did not get ready" >&2; cat "$work/err" >&2; }
    import -window root "$out/$name.png"
    kill "$app" "$wm" "$xvfb" 2>/dev/null || true
    wait "$app" "$wm" "$xvfb" 2>/dev/null || true
    rm -rf "$work"
    echo "$out/$name.png"
}

# The board saved by the editor, in the game's own windows, chosen as "Проверить в игре" does.
shoot_game() {  # shoot_game NAME
    local name="$1" work
    work="$(mktemp -d)"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    local xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"
    openbox --sm-disable >/dev/null 2>&1 &
    local wm=$!
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
    HOME="$work" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen \
        "$scenes_bin" save "$work/data/pelunda/boards/Путешествие по реке" >"$work/saved"
    HOME="$work" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb \
        PELUNDA_BOARD_FOLDER="$work/data/pelunda/boards/Путешествие по реке" \
        "$build/app/pelunda" >/dev/null 2>"$work/err" &
    local app=$!
    sleep 4
    import -window root "$out/$name.png"
    kill "$app" "$wm" "$xvfb" 2>/dev/null || true
    wait "$app" "$wm" "$xvfb" 2>/dev/null || true
    rm -rf "$work"
    echo "$out/$name.png"
}

shoot photo editor-points
shoot drawn editor-drawn-path
shoot zoom editor-zoom-chosen
shoot faults editor-faults
shoot packaged editor-packaged-board
shoot_game editor-board-in-game

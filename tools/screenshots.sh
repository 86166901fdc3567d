#!/usr/bin/env bash
# Takes the pictures of docs/screenshots, which the README and the host's guide (docs/guide.md)
# both show: each scene of tools/scenes in real windows under Xvfb with openbox, one picture for
# each phase of a game in the guide's order, and start-up and full screen at 1280 x 720 too;
# then the English interface (language=en in a settings file of the pass's own): *_en.png.
# Usage: tools/screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/test}"
out="${2:-$root/docs/screenshots}"
scenes_bin="$build/tools/scenes/pelunda_scenes"
"$root/tools/ensure_packages.sh" @run @test
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build "$build" --target pelunda_scenes -j"$(nproc)" >/dev/null
mkdir -p "$out"

language=ru
console_title="Пелунда — пульт ведущего"
shoot() {  # shoot SCENE WIDTHxHEIGHT NAME [board]: "board" leaves the host's window out
    local scene="$1" size="$2" name="$3" only="${4:-}" work
    work="$(mktemp -d)"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    local xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"
    openbox --sm-disable >/dev/null 2>&1 &
    local wm=$!
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
    # The English pass: its own settings file, with the language in it.
    local config=()
    if [ "$language" = en ]; then
        mkdir -p "$work/config/pelunda"
        printf '[General]\nlanguage=en\n' >"$work/config/pelunda/pelunda.conf"
        config=(XDG_CONFIG_HOME="$work/config")
    fi
    # The X platform on the private display, whatever the caller's environment says.
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "${config[@]}" "$scenes_bin" "$scene" \
        >"$work/out" 2>"$work/err" &
    local app=$!
    for _ in $(seq 300); do grep -q READY "$work/out" 2>/dev/null && break; sleep 0.05; done
    grep -q READY "$work/out" || { echo "scene $scene did not get ready" >&2; cat "$work/err" >&2; }
    if [ "$only" = board ]; then
        local control
        control="$(xdotool search --name "^$console_title\$" | head -n1)"
        xdotool windowunmap --sync "$control"
        sleep 0.5
    fi
    import -window root "$out/$name.png"
    kill "$app" "$wm" "$xvfb" 2>/dev/null || true
    wait "$app" "$wm" "$xvfb" 2>/dev/null || true
    rm -rf "$work"
    echo "$out/$name.png"
}

# The board window alone on the room's screens of four sizes: the same board in proportion.
for size in 1024x768 1280x720 1920x1080 3840x2160; do
    shoot midmove "$size" "board-$size" board
done
# The guide's pictures, one for each phase of a game in the guide's order; the English pass
# takes them again under the names of the English guide.
guide_pictures() {  # guide_pictures SUFFIX
    local suffix="$1" scene name
    while read -r scene name; do
        shoot "$scene" 1920x1080 "$name$suffix"
    done <<'SCENES'
startup 01-startup
registration 02-registration
boardchoice 03-board-choice
started 04-started
midmove 05-moving
shortcut 06-shortcut
bomb 07-bomb
pause 08-pause
timechange 09-time-change
message 10-message
rules 11-rules
fullscreen 12-full-screen
ending 13-ending
results 14-results
lastminute 15-last-minute
menu 16-menu
history 17-history
SCENES
}
guide_pictures ""
shoot startup 1280x720 startup-1280x720
shoot fullscreen 1280x720 full-screen-1280x720

# The English interface: the guide's pictures and the board window alone.
language=en
console_title="Pelunda — host's console"
guide_pictures _en
shoot midmove 1920x1080 board-1920x1080_en board

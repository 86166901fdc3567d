# Shared by the real-window tests: a private Xvfb display with openbox, the program started on
# it, lookups of its windows, and cleanup. Each test sources this file with the program's path
# as $1.
set -euo pipefail

PELUNDA="${1:?path to the pelunda binary}"
WORK="$(mktemp -d)"
APP_PID=""
APP_RUN=0
XVFB_PID=""
WM_PID=""

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_display WIDTHxHEIGHT [WM]: a fresh display with a window manager, openbox unless WM
# names another one (xfwm4, metacity).
start_display() {
    local size="${1:-1920x1080}" wm="${2:-openbox}"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.05
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$WORK/display")"
    start_window_manager "$wm"
}

# start_xorg_display WIDTHxHEIGHT [WM]: a fresh X server with the dummy video driver, whose one
# wide screen xrandr can split into monitors (--setmonitor) that Qt sees as screens, which
# Xvfb's cannot; then a window manager. Xorg runs as root here, with its own config and log.
start_xorg_display() {
    local size="$1" wm="${2:-openbox}" width height
    width="${size%x*}"
    height="${size#*x}"
    cat >"$WORK/xorg.conf" <<CONF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $width $height
    EndSubSection
EndSection
CONF
    Xorg -config "$WORK/xorg.conf" -noreset -nolisten tcp -logfile "$WORK/xorg.log" \
        -displayfd 3 3>"$WORK/display" >"$WORK/xorg.out" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 200); do
        [ -s "$WORK/display" ] && break
        sleep 0.05
    done
    [ -s "$WORK/display" ] || fail "Xorg did not start: $(tail -n 5 "$WORK/xorg.log" 2>/dev/null)"
    export DISPLAY=":$(cat "$WORK/display")"
    xrandr --fb "$size" || fail "xrandr cannot make the screen $size"
    start_window_manager "$wm"
}

# start_window_manager WM: runs the window manager on $DISPLAY and waits until it manages. A
# window manager that has not taken the display after 20 s (seen once with xfwm4 on a loaded
# machine, its session bus slow to come up) is ended and started once more.
start_window_manager() {
    local wm="$1" try
    for try in 1 2; do
        case "$wm" in
        openbox) openbox --sm-disable >"$WORK/wm.log" 2>&1 & ;;
        # No compositor: Xvfb has none of the extensions it wants, and no session to ask for
        # one. Its settings come from xfconfd over a session bus of its own, started with it.
        xfwm4) dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$WORK/wm.log" 2>&1 & ;;
        # GNOME's settings for it come from dconf over a session bus of its own.
        metacity) dbus-run-session -- metacity --no-composite --sm-disable >"$WORK/wm.log" 2>&1 & ;;
        *) fail "unknown window manager $wm" ;;
        esac
        WM_PID=$!
        for _ in $(seq 400); do
            wmctrl -m >/dev/null 2>&1 && return 0
            sleep 0.05
        done
        [ "$try" = 2 ] || { echo "$wm did not start, once more: $(cat "$WORK/wm.log")" >&2; stop_window_manager; }
    done
    fail "$wm did not start: $(cat "$WORK/wm.log")"
}

# home_folder: the program's per-user folder of the latest start (of the next one inside
# start_app): one for each start, or one for all when KEEP_APP_HOME=1.
home_folder() {
    if [ "${KEEP_APP_HOME:-0}" = 1 ]; then echo "$WORK/home"; else echo "$WORK/home.$APP_RUN"; fi
}

# app_home: the program's per-user folders (data with the save file, runtime with the lock,
# config) for the next start: fresh for every start, or one for all when KEEP_APP_HOME=1.
app_home() {
    local home
    home="$(home_folder)"
    mkdir -p "$home/data" "$home/runtime" "$home/config"
    chmod 700 "$home/runtime"
    if [ "$TEST_LANGUAGE" = en ] && [ ! -f "$home/config/pelunda/pelunda.conf" ]; then
        mkdir -p "$home/config/pelunda"
        printf '[General]\nlanguage=en\n' >"$home/config/pelunda/pelunda.conf"
    fi
    echo "$home"
}

# start_app: starts the program on the display, with any extra arguments, in its own per-user
# folders. The X platform is named, so that a caller's QT_QPA_PLATFORM (offscreen for the unit
# tests) or a Wayland session cannot take the program away from the private display.
start_app() {
    APP_RUN=$((APP_RUN + 1))
    local home
    home="$(app_home)"
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$home/data" \
        XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
        "$PELUNDA" "$@" >"$WORK/app.out" 2>"$WORK/app.err" &
    APP_PID=$!
}

# window_id TITLE: the X id of the program's window with that title (waits up to 10 s).
window_id() {
    local title="$1" id=""
    for _ in $(seq 200); do
        id="$(xdotool search --name "^${title}\$" 2>/dev/null | head -n1 || true)"
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    fail "no window titled '$title'"
}

# PELUNDA_TEST_LANGUAGE=en: the program in English (language=en in the settings file of each
# start's own config folder), with the window titles of the English interface.
TEST_LANGUAGE="${PELUNDA_TEST_LANGUAGE:-ru}"
if [ "$TEST_LANGUAGE" = en ]; then
    BOARD_TITLE="Pelunda — game board"
    CONTROL_TITLE="Pelunda — host's console"
    HISTORY_TITLE="Pelunda — results history"
else
    BOARD_TITLE="Пелунда — игровое поле"
    CONTROL_TITLE="Пелунда — пульт ведущего"
    HISTORY_TITLE="Пелунда — история результатов"
fi

# save_file: the path of the latest start's save file. saved: what it holds (nothing while
# there is none); saved_has TEXT: succeeds when it holds TEXT.
save_file() { echo "$(home_folder)/data/pelunda/game.json"; }
saved() { cat "$(save_file)" 2>/dev/null || true; }
saved_has() { saved | grep -qF "$1"; }
# phase: the saved game's own phase, the file's first one (the undo history's records follow
# the game); phase_is PHASE: succeeds when it is PHASE.
phase() { saved | grep -o '"phase":"[a-z]*"' | head -n1 | cut -d'"' -f4; }
phase_is() { [ "$(phase)" = "$1" ]; }

# viewable ID: succeeds when the window is mapped and shown; hidden ID: when it is not.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
hidden() { ! viewable "$1"; }

# count_windows TITLE: how many windows have that title, shown or not.
count_windows() { xdotool search --name "^$1\$" 2>/dev/null | wc -l; }

# geometry ID: "X Y WIDTH HEIGHT" of a window's client area, absolute.
geometry() {
    local info
    info="$(xwininfo -id "$1")"
    echo "$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')" \
        "$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')" \
        "$(echo "$info" | awk '/Width:/ {print $2}')" \
        "$(echo "$info" | awk '/Height:/ {print $2}')"
}

# wait_exit SECONDS: waits for the program to end; prints its status.
wait_exit() {
    local limit="$1"
    for _ in $(seq $((limit * 20))); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            local status=0
            wait "$APP_PID" || status=$?
            APP_PID=""
            echo "$status"
            return 0
        fi
        sleep 0.05
    done
    fail "the program did not end within ${limit} s"
}

# viewable_window TITLE: any mapped window with that title (waits up to 10 s); fails, without
# ending the test, when there is none.
viewable_window() {
    for _ in $(seq 200); do
        for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
            if xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

# kill_app: SIGKILL to the program, and its end collected.
kill_app() {
    kill -9 "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

# close_window ID: closes a window through the window manager, as its close button would.
close_window() {
    wmctrl -i -c "$1"
}

# await_exit SECONDS: waits for the program to end and sets EXIT_STATUS. Call it directly, not
# inside $(...): only the shell that started the program can collect its status.
await_exit() {
    local limit="$1"
    for _ in $(seq $((limit * 20))); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$APP_PID" || EXIT_STATUS=$?
            APP_PID=""
            return 0
        fi
        sleep 0.05
    done
    fail "the program did not end within ${limit} s"
}

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails after SECONDS.
poll() {
    local limit="$1"
    shift
    for _ in $(seq $((limit * 20))); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# screen_size: "WIDTH HEIGHT" of the display.
screen_size() {
    xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'
}

# frame_extents ID: "LEFT RIGHT TOP BOTTOM" of the decoration around a window (0 0 0 0 if none).
frame_extents() {
    local extents
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')"
    echo "${extents:-0 0 0 0}"
}

# net_wm_state ID: the window's _NET_WM_STATE atoms, one line.
net_wm_state() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= *//p'
}

# stacked_above UPPER LOWER: succeeds when window UPPER is above window LOWER.
stacked_above() {
    local order upper lower i=0 upper_at=-1 lower_at=-1
    upper="$(printf '0x%x' "$1")"
    lower="$(printf '0x%x' "$2")"
    order="$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# *//p' | tr -d ',')"
    for id in $order; do
        [ "$((id))" = "$((upper))" ] && upper_at=$i
        [ "$((id))" = "$((lower))" ] && lower_at=$i
        i=$((i + 1))
    done
    [ "$upper_at" -ge 0 ] && [ "$lower_at" -ge 0 ] && [ "$upper_at" -gt "$lower_at" ]
}

# click_at X Y [CLICKS]: CLICKS left clicks (one unless given), 90 ms apart as a quick hand
# gives them, at an absolute screen position.
click_at() {
    # A short pause lets the pointer arrive before the press; --sync can wait forever when the
    # pointer is already there.
    xdotool mousemove "$1" "$2" sleep 0.15 click --repeat "${3:-1}" --delay 90 1
}

# at FX FY [CLICKS]: click_at at a fraction of the control window's ($control) client area,
# then AT_PAUSE seconds (none unless the test sets it) for a test that checks nothing between
# its clicks.
AT_PAUSE=0
at() {
    local cx cy cw ch
    read -r cx cy cw ch <<<"$(geometry "$control")"
    click_at "$(awk -v x="$cx" -v w="$cw" -v f="$1" 'BEGIN {printf "%d", x + w * f}')" \
        "$(awk -v y="$cy" -v h="$ch" -v f="$2" 'BEGIN {printf "%d", y + h * f}')" "${3:-1}"
    sleep "$AT_PAUSE"
}

# picture_look ID: a digest of the board picture's part of the board window, the clock and the
# message line left out (they change by themselves every second).
picture_look() {
    local w h
    read -r _ _ w h <<<"$(geometry "$1")"
    import -silent -window "$1" -crop "$((w * 72 / 100))x$((h * 85 / 100))+0+$((h * 15 / 100))" \
        rgb:- 2>/dev/null | md5sum
}

# stop_window_manager: ends the window manager, so that another can take the same display.
stop_window_manager() {
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && wait "$WM_PID" 2>/dev/null || true
    WM_PID=""
    for _ in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 || return 0
        sleep 0.05
    done
}

# inside_screen ID: succeeds when the window with its decoration lies wholly on the display.
inside_screen() {
    local x y w h left right top bottom sw sh
    read -r x y w h <<<"$(geometry "$1")"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    read -r sw sh <<<"$(screen_size)"
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le "$sw" ] && [ $((y + h + bottom)) -le "$sh" ]
}

# window_under X Y: the window under the point (a decimal id): a client window or the window
# manager's frame around one.
window_under() {
    xdotool mousemove "$1" "$2" sleep 0.1 getmouselocation --shell | sed -n 's/^WINDOW=//p'
}

# framed_by WINDOW ID: succeeds when WINDOW is the client ID itself or one of the frames the
# window manager put around it.
framed_by() {
    local id="$2" parent
    while [ -n "$id" ]; do
        [ "$(($1))" = "$((id))" ] && return 0
        parent="$(xwininfo -tree -id "$id" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
        [ -z "$parent" ] || [ "$((parent))" = "$(($(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')))" ] && return 1
        id="$parent"
    done
    return 1
}

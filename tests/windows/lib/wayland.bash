# Shared by the real-window tests on Wayland, after lib/harness.bash: a headless compositor with
# two outputs (the laptop's first, the projector to its right), the program started on it, what
# the program was told about its windows (its window report, PELUNDA_WINDOW_REPORT), keys typed
# for real through the compositor, and screenshots.
#
#   mutter   GNOME's, --headless with two virtual monitors; keys through its remote-desktop
#            session on the session bus (lib/mutter_input.py)
#   sway     wlroots' headless backend, as the user nobody (it refuses root); keys from wtype
#            (the virtual-keyboard protocol), screenshots from grim, its tree from swaymsg
#   kwin     KDE's, --virtual with two outputs of one size, under a copy of kwin_wayland (the
#            installed one carries a file capability that this machine cannot grant); the
#            program takes X11 there, so keys, stacking and screenshots go through XWayland
COMPOSITOR=""
COMPOSITOR_PID=""
BUS_PID=""
INPUT_PID=""
WL="$WORK/wayland"
REPORT="$WL/report"
LAPTOP_OUTPUT=""
PROJECTOR_OUTPUT=""

wayland_cleanup() {
    exec 7>&- 2>/dev/null || true
    local pid
    for pid in "$APP_PID" "$INPUT_PID" "$COMPOSITOR_PID" "$BUS_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    for pid in "$APP_PID" "$INPUT_PID" "$COMPOSITOR_PID" "$BUS_PID"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
    done
    # The compositor's session program, which outlives a compositor that is killed.
    [ -s "$WL/envdump.pid" ] && kill "$(cat "$WL/envdump.pid")" 2>/dev/null || true
    APP_PID=""
    cleanup
}
trap wayland_cleanup EXIT

# start_compositor NAME: the compositor with its own runtime folder and session bus; sets
# WAYLAND_DISPLAY (and DISPLAY for its XWayland where the program goes through it).
start_compositor() {
    COMPOSITOR="$1"
    mkdir -p "$WL/run" "$WL/home"
    chmod 700 "$WL/run"
    export XDG_RUNTIME_DIR="$WL/run"
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
    dbus-daemon --session --address="unix:path=$WL/bus" --nofork --nopidfile >"$WL/bus.log" 2>&1 &
    BUS_PID=$!
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$WL/bus"
    poll 5 test -S "$WL/bus" || fail "no session bus"
    # The compositor's own environment, written by a program it starts once it runs.
    # It stays, as the compositor's session, until the test ends it (its id in envdump.pid).
    printf '#!/bin/sh\necho $$ >%s/envdump.pid\nenv >%s/env.part && mv %s/env.part %s/env\n%s\n' \
        "$WL" "$WL" "$WL" "$WL" 'exec sleep 3600' >"$WL/envdump"
    chmod 755 "$WL/envdump"
    case "$COMPOSITOR" in
    mutter)
        HOME="$WL/home" mutter --headless --wayland --no-x11 --wayland-display=pelunda-wl \
            --virtual-monitor 1920x1080 --virtual-monitor 1280x720 -- "$WL/envdump" \
            >"$WL/compositor.log" 2>&1 &
        ;;
    kwin)
        cp /usr/bin/kwin_wayland "$WL/kwin_wayland"
        HOME="$WL/home" "$WL/kwin_wayland" --virtual --output-count 2 --width 1366 --height 768 \
            --socket pelunda-wl --xwayland --no-lockscreen --no-global-shortcuts \
            --no-kactivities "$WL/envdump" >"$WL/compositor.log" 2>&1 &
        ;;
    sway)
        printf '%s\n%s\nexec %s\n' 'xwayland disable' \
            "focus_on_window_activation ${SWAY_ACTIVATION:-urgent}" "$WL/envdump" >"$WL/sway.conf"
        chown -R nobody "$WL"
        chmod 755 "$WORK"
        runuser -u nobody -- env -i PATH="$PATH" XDG_RUNTIME_DIR="$WL/run" HOME="$WL/home" \
            WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=2 WLR_LIBINPUT_NO_DEVICES=1 \
            WLR_RENDERER=pixman sway -c "$WL/sway.conf" >"$WL/compositor.log" 2>&1 &
        ;;
    *) fail "unknown compositor $COMPOSITOR" ;;
    esac
    COMPOSITOR_PID=$!
    poll 30 test -s "$WL/env" || fail "$COMPOSITOR did not start: $(tail -n 5 "$WL/compositor.log")"
    # A path, since every start of the program has a runtime folder of its own.
    WAYLAND_DISPLAY="$(sed -n 's/^WAYLAND_DISPLAY=//p' "$WL/env")"
    case "$WAYLAND_DISPLAY" in /*) ;; *) WAYLAND_DISPLAY="$WL/run/$WAYLAND_DISPLAY" ;; esac
    export WAYLAND_DISPLAY
    # sway's host is at the output that has the focus (the first one it made: HEADLESS-1 in
    # sway 1.7, HEADLESS-2 in 1.10): that one is the laptop, the other the projector.
    if [ "$COMPOSITOR" = sway ]; then
        sway_msg "$(sway_outputs_command)" >/dev/null || fail "sway took no outputs' layout"
    fi
    if [ "$COMPOSITOR" = kwin ]; then
        DISPLAY="$(sed -n 's/^DISPLAY=//p' "$WL/env")"
        XAUTHORITY="$(sed -n 's/^XAUTHORITY=//p' "$WL/env")"
        export DISPLAY XAUTHORITY
        [ -n "$DISPLAY" ] || fail "kwin started no XWayland"
        [ -n "$XAUTHORITY" ] || unset XAUTHORITY
    fi
    start_keys
}

# start_keys: the compositor's way of typing, ready before the program starts (on a machine
# the keyboard is there first).
start_keys() {
    case "$COMPOSITOR" in
    mutter)
        mkfifo "$WL/keys"
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/mutter_input.py" <"$WL/keys" \
            >"$WL/keys.out" 2>&1 &
        INPUT_PID=$!
        exec 7>"$WL/keys"
        poll 10 grep -q ready "$WL/keys.out" || fail "no keyboard in mutter: $(cat "$WL/keys.out")"
        ;;
    sway)
        # wtype's keyboard comes with each key and goes after it, and a seat with no keyboard
        # leaves the program without the focus: one wtype holds a keyboard for the whole test,
        # and each key waits until the program has taken its own (see key).
        runuser -u nobody -- env XDG_RUNTIME_DIR="$WL/run" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
            wtype -s 3600000 >"$WL/keys.out" 2>&1 &
        INPUT_PID=$!
        ;;
    esac
}

# key NAME: one key pressed and let go where the compositor's focus is.
key() {
    case "$COMPOSITOR" in
    mutter)
        local before
        before="$(grep -c ok "$WL/keys.out" || true)"
        echo "key $1" >&7
        poll 5 eval '[ "$(grep -c ok "$WL/keys.out")" -gt "$before" ]' || fail "mutter took no key"
        ;;
    sway) runuser -u nobody -- env XDG_RUNTIME_DIR="$WL/run" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
        wtype -s 400 -k "$1" -s 100 ;;
    kwin) xdotool key "$1" ;;
    esac
    sleep 0.3
}

# sway_click X Y: a click at a point of the outputs' layout, through sway's own cursor.
sway_click() {
    sway_msg "seat - cursor set $1 $2, seat - cursor press button1, seat - cursor release button1" \
        >/dev/null
    sleep 0.3
}

# sway_msg COMMAND...: swaymsg to the test's sway.
sway_msg() {
    runuser -u nobody -- env SWAYSOCK="$(sed -n 's/^SWAYSOCK=//p' "$WL/env")" swaymsg "$@"
}

# sway_outputs_command: the command that makes sway's focused output the laptop's (1920 x 1080
# at the origin) and the other the projector's (1280 x 720 to its right).
sway_outputs_command() {
    sway_msg -r -t get_outputs | python3 -c '
import json, sys
outputs = json.load(sys.stdin)
laptop = next(o["name"] for o in outputs if o.get("focused"))
projector = next(o["name"] for o in outputs if o["name"] != laptop)
print("output %s mode --custom 1920x1080 position 0 0, output %s mode --custom 1280x720 "
      "position 1920 0" % (laptop, projector))'
}

# sway_focus: what sway gives the keyboard to: a window's title, or "workspace NAME" when the
# focus is on an empty screen (the program's own idea of its focus may differ).
sway_focus() {
    sway_msg -r -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = walk(child)
        if found:
            return found
node = walk(json.load(sys.stdin)) or {}
print(("workspace " if node.get("type") == "workspace" else "") + str(node.get("name")))'
}

# start_wayland_app: the program on the compositor in the per-user folders of the next start,
# with its window report. On KDE it chooses its platform itself, as it does on a desktop.
start_wayland_app() {
    APP_RUN=$((APP_RUN + 1))
    local home platform=wayland desktop=""
    [ "$COMPOSITOR" = mutter ] && desktop=GNOME
    home="$(app_home)"
    [ "$COMPOSITOR" = kwin ] && platform="" desktop=KDE
    rm -f "$REPORT"
    env QT_QPA_PLATFORM="$platform" XDG_CURRENT_DESKTOP="$desktop" \
        PELUNDA_WINDOW_REPORT="$REPORT" XDG_DATA_HOME="$home/data" \
        XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
        "$PELUNDA" >"$WORK/app.out" 2>"$WORK/app.err" &
    APP_PID=$!
    poll 20 test -s "$REPORT" || fail "$COMPOSITOR: no window report: $(tail -n 5 "$WORK/app.err")"
    # The outputs as the program sees them (their names differ between versions): the laptop's
    # at the origin, the projector's to its right.
    LAPTOP_OUTPUT="$(awk '$1 == "screen" && $3 == 0 && $4 == 0 { print $2; exit }' "$REPORT")"
    PROJECTOR_OUTPUT="$(awk '$1 == "screen" && $3 > 0 { print $2; exit }' "$REPORT")"
    [ -n "$LAPTOP_OUTPUT" ] && [ -n "$PROJECTOR_OUTPUT" ] ||
        fail "$COMPOSITOR: not two screens side by side: $(grep '^screen' "$REPORT" | tr '\n' ';')"
}

# reported NAME FIELD: a field of a window's line in the report (screen, size, states, parent,
# modal), or nothing when the window is not shown.
reported() {
    sed -n "s/^window $1 .*\\b$2=\\([^ ]*\\).*/\\1/p" "$REPORT" 2>/dev/null | head -n1
}
focused() { [ "$(sed -n 's/^focus //p' "$REPORT" 2>/dev/null)" = "$1" ]; }
shown() { grep -q "^window $1 " "$REPORT" 2>/dev/null; }
full_screen_on() {
    [ "$(reported Main screen)" = "$1" ] && reported Main states | grep -q fullscreen
}
windowed() { shown Main && ! reported Main states | grep -q fullscreen; }
windowed_host() { shown ControlForm && ! reported ControlForm states | grep -q fullscreen; }
where() { grep -v '^screen\|^platform' "$REPORT" 2>/dev/null | tr '\n' ';'; }

# screenshot FILE: the outputs as the compositor shows them where it can (sway: grim), else the
# program's own pictures of its windows (GNOME's compositor offers a client none without a
# screen-cast service, and XWayland's root under KDE's shows nothing); kept in PELUNDA_SHOTS
# when that names a folder.
screenshot() {
    [ -n "${PELUNDA_SHOTS:-}" ] || return 0
    mkdir -p "$PELUNDA_SHOTS"
    case "$COMPOSITOR" in
    sway) runuser -u nobody -- env XDG_RUNTIME_DIR="$WL/run" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
        grim "$WL/shot.png" && cp "$WL/shot.png" "$PELUNDA_SHOTS/$1.png" ;;
    mutter | kwin)
        touch "$REPORT.grab"
        poll 5 eval '! test -e "$REPORT.grab"' || return 0
        local window
        for window in Main ControlForm Resume_Question; do
            [ -f "$WL/$window.png" ] && mv "$WL/$window.png" "$PELUNDA_SHOTS/$1-$window.png"
        done
        ;;
    esac
    return 0
}

# make_saved_game [full]: a game of three teams started by clicks on a private X display and
# the program killed there, so that the next start, on the compositor, finds it and asks; with
# "full", the board window full screen in it (the resume brings that back), as a game saved on
# Wayland's own platform with a projector is.
make_saved_game() {
    KEEP_APP_HOME=1
    start_display 1600x900
    new_game
    if [ "${1:-}" = full ]; then
        at 0.20 0.30 # the full-screen button
        poll 5 saved_has '"fullScreen":true' || fail "full screen was not saved"
    fi
    kill_app
    stop_window_manager
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
    unset DISPLAY
}

# lesson_on COMPOSITOR: the start of a lesson with a projector, as the host meets it: the board
# window on the projector (full screen on Wayland's own platform, maximized through XWayland as
# on X11), the host's window on the laptop with the focus, the question about the interrupted
# game focused over it and answered with Return (the game comes back paused); then F11
# twice, F7 twice and F12 twice.
lesson_on() {
    local start=fullscreen
    [ "$1" = kwin ] && start=maximized
    if [ "$start" = fullscreen ]; then make_saved_game full; else make_saved_game; fi
    start_compositor "$1"
    start_wayland_app
    board_in_start() {
        [ "$(reported Main screen)" = "$PROJECTOR_OUTPUT" ] &&
            reported Main states | grep -q "$start"
    }
    poll 15 board_in_start || fail "$1: the board is not $start on the projector: $(where)"
    poll 10 eval '[ "$(reported ControlForm screen)" = "$LAPTOP_OUTPUT" ]' ||
        fail "$1: the host's window is not on the laptop: $(where)"
    poll 10 eval 'shown Resume_Question && focused Resume_Question' ||
        fail "$1: the question is not focused: $(where)"
    [ "$(reported Resume_Question parent)" = ControlForm ] ||
        fail "$1: the question does not belong to the host's window: $(where)"
    [ "$(reported Resume_Question screen)" = "$LAPTOP_OUTPUT" ] ||
        fail "$1: the question is not on the laptop: $(where)"
    screenshot "$1-question"
    key Return
    poll 10 eval '! shown Resume_Question' || fail "$1: Return did not answer the question: $(where)"
    # The game comes back paused, for the host to go on with.
    poll 10 phase_is paused || fail "$1: the game did not come back: phase $(phase)"
    poll 5 focused ControlForm || fail "$1: the host's window lost the focus: $(where)"
    board_in_start || fail "$1: the answer moved the board: $(where)"

    # F11: full screen left and entered again on the projector; the host's window stays.
    key F11
    if [ "$start" = fullscreen ]; then
        poll 5 windowed || fail "$1: F11 did not leave full screen: $(where)"
        screenshot "$1-windowed"
        # The start's check of the screens, a second after the load, leaves it so.
        sleep 1.2
        windowed || fail "$1: the board went full screen again by itself: $(where)"
        key F11
        poll 5 full_screen_on "$PROJECTOR_OUTPUT" ||
            fail "$1: F11 again is not full screen on the projector: $(where)"
    else
        poll 5 full_screen_on "$PROJECTOR_OUTPUT" ||
            fail "$1: F11 is not full screen on the projector: $(where)"
        screenshot "$1-full-screen"
        key F11
        poll 5 board_in_start || fail "$1: F11 again did not come back: $(where)"
    fi
    [ "$(reported ControlForm screen)" = "$LAPTOP_OUTPUT" ] && focused ControlForm ||
        fail "$1: after F11 the host's window is not on the laptop with the focus: $(where)"

    # F7: the board to the next screen (the laptop, after the last one) and back.
    key F7
    poll 5 eval '[ "$(reported Main screen)" = "$LAPTOP_OUTPUT" ]' ||
        fail "$1: F7 did not take the board to the laptop: $(where)"
    key F7
    poll 5 board_in_start || fail "$1: F7 again did not take the board back: $(where)"
    # F12: the host's window hidden with the keys on the board, then shown again on the laptop
    # with the focus. sway hands the keys to a window that asks for them only when its
    # configuration says "focus_on_window_activation focus" (SWAY_ACTIVATION=focus); by default
    # the host's window comes back marked urgent, the keys on the board until the host clicks it.
    local keys_follow=1
    [ "$1" = sway ] && [ "${SWAY_ACTIVATION:-urgent}" != focus ] && keys_follow=0
    key F12
    poll 5 eval '! shown ControlForm' || fail "$1: F12 did not hide the host's window: $(where)"
    poll 5 focused Main || fail "$1: with the host's window hidden the board has no focus: $(where)"
    if [ "$1" = sway ]; then
        [ "$(sway_focus)" = "$BOARD_TITLE" ] || fail "sway gives the keys to $(sway_focus)"
    fi
    key F12
    poll 5 shown ControlForm || fail "$1: F12 again did not bring the host's window back: $(where)"
    # Where the compositor first mapped it is put right within a second.
    poll 5 eval '[ "$(reported ControlForm screen)" = "$LAPTOP_OUTPUT" ]' ||
        fail "$1: the host's window came back off the laptop: $(where)"
    screenshot "$1-console-back"
    if [ "$keys_follow" = 0 ]; then
        sleep 1
        [ "$(sway_focus)" = "$BOARD_TITLE" ] ||
            fail "sway gave the keys to $(sway_focus): the README must say so"
        sway_click 960 540 # the host's window, in the middle of the laptop's output
    fi
    poll 5 focused ControlForm || fail "$1: the host's window came back unfocused: $(where)"
    if [ "$1" = sway ]; then
        [ "$(sway_focus)" = "$CONTROL_TITLE" ] || fail "sway gives the keys to $(sway_focus)"
    fi
    sleep 1
    [ "$(reported ControlForm screen)" = "$LAPTOP_OUTPUT" ] && windowed_host ||
        fail "$1: the host's window did not stay on the laptop as it was: $(where)"
    screenshot "$1-end"
    kill -0 "$APP_PID" || fail "$1: the program ended"
}

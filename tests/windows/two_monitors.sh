#!/usr/bin/env bash
# Two real monitors (Xorg's dummy driver, one 3200 x 1080 screen split by xrandr): the board
# window opens maximized on the second monitor and the host's window on the first; the second
# monitor unplugged mid-game brings the board window to the first, plugged in again takes it
# back, no window is ever left off every monitor, and the game goes on throughout.
source "$(dirname "$0")/lib/harness.bash"
start_xorg_display 3200x1080

output="$(xrandr | awk '/ connected/ {print $1; exit}')"
[ -n "$output" ] || fail "the dummy driver offers no output"
plug_desk() { xrandr --setmonitor desk 1920/508x1080/286+0+0 "$output" >/dev/null; }
plug_projector() { xrandr --setmonitor projector 1280/339x720/190+1920+0 none >/dev/null; }
unplug_projector() { xrandr --delmonitor projector >/dev/null; }
plug_desk
plug_projector
[ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || fail "$(xrandr --listmonitors)"

start_app
board="$(window_id "$BOARD_TITLE")"
control="$(window_id "$CONTROL_TITLE")"

# inside ID X Y W H: the window's frame lies within the rectangle.
inside() {
    local x y w h l r t b
    read -r x y w h <<<"$(geometry "$1")"
    read -r l r t b <<<"$(frame_extents "$1")"
    [ $((x - l)) -ge "$2" ] && [ $((y - t)) -ge "$3" ] &&
        [ $((x + w + r)) -le $(($2 + $4)) ] && [ $((y + h + b)) -le $(($3 + $5)) ]
}
on_desk() { inside "$1" 0 0 1920 1080; }
on_projector() { inside "$1" 1920 0 1280 720; }
# Maximized on the projector: the whole width of its monitor.
board_fills_projector() {
    local x y w h
    read -r x y w h <<<"$(geometry "$board")"
    on_projector "$board" && [ "$x" = 1920 ] && [ "$w" = 1280 ]
}
board_fills_desk() {
    local x y w h
    read -r x y w h <<<"$(geometry "$board")"
    on_desk "$board" && [ "$x" = 0 ] && [ "$w" = 1920 ]
}
where() { echo "board $(geometry "$board"), host's window $(geometry "$control")"; }

poll 10 board_fills_projector || fail "the board window is not on the projector: $(where)"
poll 5 on_desk "$control" || fail "the host's window is not on the desk monitor: $(where)"

# A game: slot 0 registered, 5 minutes, started (clicks at the grid's cells: columns 40/30/30 %,
# rows of 20 %).
AT_PAUSE=0.3
at 0.55 0.05
xdotool type --delay 20 "Sovy"
at 0.55 0.15
at 0.385 0.45
at 0.20 0.90
board_look() { picture_look "$board"; }
# moves_on: a move from the keyboard (team 1, one point) changes the board within 4 s.
moves_on() {
    local still
    wmctrl -i -a "$board"
    sleep 0.3
    still="$(board_look)"
    xdotool key 1 1
    for _ in $(seq 40); do
        [ "$(board_look)" != "$still" ] && return 0
        sleep 0.1
    done
    return 1
}
moves_on || fail "the game does not go on at the start: $(where)"

unplug_projector
poll 10 board_fills_desk || fail "unplugged: the board window did not come to the desk: $(where)"
poll 5 on_desk "$control" || fail "unplugged: the host's window left the desk: $(where)"
sleep 1.5 # the token's move from before is over
moves_on || fail "unplugged: the game does not go on: $(where)"

plug_projector
poll 10 board_fills_projector || fail "plugged in: the board window stays off the projector: $(where)"
poll 5 on_desk "$control" || fail "plugged in: the host's window left the desk: $(where)"
sleep 1.5
moves_on || fail "plugged in again: the game does not go on: $(where)"
stacked_above "$control" "$board" || fail "the host's window is below the board window"
kill -0 "$APP_PID" || fail "the program ended"
echo "PASS"

#!/usr/bin/env bash
# The lesson's start under sway as wayland_sway.sh, with sway configured to give the keyboard to
# a window that asks for it (focus_on_window_activation focus): F12 then behaves as under GNOME.
source "$(dirname "$0")/lib/harness.bash"
source "$(dirname "$0")/lib/crash.bash"
source "$(dirname "$0")/lib/wayland.bash"
SWAY_ACTIVATION=focus
lesson_on sway
echo "PASS"

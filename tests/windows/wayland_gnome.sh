#!/usr/bin/env bash
# A lesson's start on a Wayland session (mutter, headless, two outputs): see lesson_on in
# lib/wayland.bash.
source "$(dirname "$0")/lib/harness.bash"
source "$(dirname "$0")/lib/crash.bash"
source "$(dirname "$0")/lib/wayland.bash"
lesson_on mutter
echo "PASS"

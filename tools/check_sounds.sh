#!/usr/bin/env bash
# Synthesises the sound cues into a fresh folder and compares each, byte for byte, with the
# committed one.
#   check_sounds.sh GENERATOR SOUNDS
set -euo pipefail

generator=$1
sounds=$2
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT

"$generator" "$fresh"

status=0
for name in start.wav shortcut.wav bomb.wav finish.wav one_minute.wav end.wav; do
    if [[ ! -f "$fresh/$name" ]]; then
        echo "the generator did not write $name"
        status=1
    elif ! cmp -s "$fresh/$name" "$sounds/$name"; then
        echo "$name differs from the committed $sounds/$name (write it again with tools/make_sounds.sh)"
        status=1
    fi
done
exit $status

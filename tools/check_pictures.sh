#!/usr/bin/env bash
# Redraws the board pictures and the rules picture into a fresh folder and compares each, byte
# for byte, with the committed one.
#   check_pictures.sh GENERATOR RESOURCES
set -euo pipefail

generator=$1
resources=$2
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT

"$generator" "$resources" "$fresh"

status=0
for name in field1.png field2.png field3.png field4.png rules.png rules_en.png; do
    if [[ ! -f "$fresh/$name" ]]; then
        echo "the generator did not write $name"
        status=1
    elif ! cmp -s "$fresh/$name" "$resources/$name"; then
        echo "$name differs from the committed $resources/$name (redraw with tools/draw_boards.sh)"
        status=1
    fi
done
exit $status

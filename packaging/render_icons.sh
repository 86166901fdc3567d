#!/usr/bin/env bash
# Renders the committed PNG icons from icons/pelunda.svg, one per size of the hicolor theme.
# Needs rsvg-convert (Debian package librsvg2-bin). Usage: packaging/render_icons.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for size in 16 32 48 64 128 256; do
    mkdir -p "$here/icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$here/icons/${size}x${size}/pelunda.png" "$here/icons/pelunda.svg"
done

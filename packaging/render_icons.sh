#!/usr/bin/env bash
# Renders the committed PNG icons from icons/pelunda.svg, one per size of the hicolor theme.
# Installs rsvg-convert (tools/packages/icons.txt) when it is missing. Usage: packaging/render_icons.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../tools/ensure_packages.sh" @icons
for size in 16 32 48 64 128 256; do
    mkdir -p "$here/icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$here/icons/${size}x${size}/pelunda.png" "$here/icons/pelunda.svg"
done

#!/usr/bin/env bash
# Builds pelunda_boardgen and redraws the board pictures and the rules picture into resources/
# from the board descriptions there.
#   draw_boards.sh [BUILD_DIR]      (default: build-pictures in the repository)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-pictures}
"$root/tools/ensure_packages.sh" @run

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target pelunda_boardgen -j8
"$build/tools/pelunda_boardgen" "$root/resources" "$root/resources"
echo "redrawn: $root/resources/field1.png .. field4.png, rules.png, rules_en.png"

#!/usr/bin/env bash
# Builds pelunda_soundgen and synthesises the sound cues into resources/sounds/.
#   make_sounds.sh [BUILD_DIR]      (default: build-pictures in the repository)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-pictures}
"$root/tools/ensure_packages.sh" @run

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target pelunda_soundgen -j8
"$build/tools/pelunda_soundgen" "$root/resources/sounds"
echo "written: $root/resources/sounds/*.wav"

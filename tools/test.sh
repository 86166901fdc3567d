#!/usr/bin/env bash
# Builds everything with warnings as errors (installing what it needs on first use) and runs
# every test; ends with ctest's summary and fails when any test fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/ensure_packages.sh" cmake make g++ qt6-base-dev libgl-dev libxcb1-dev \
    libgtest-dev googletest libbenchmark-dev \
    xvfb xauth openbox x11-utils xdotool wmctrl imagemagick desktop-file-utils dpkg-dev \
    fonts-noto-core fonts-liberation2 fonts-dejavu-core
jobs="$(nproc)"
build="$root/build/test"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DPELUNDA_WERROR=ON >/dev/null
fi
cmake --build "$build" -j"$jobs" -- --no-print-directory
cd "$build"
ctest --output-on-failure -j"$jobs" --timeout 600

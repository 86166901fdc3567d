#!/usr/bin/env bash
# Builds Pelunda (installing what it needs on first use) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/ensure_packages.sh" @run
build="$root/build/release"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELUNDA_BUILD_TESTS=OFF \
        -DPELUNDA_BUILD_TOOLS=OFF >/dev/null
fi
cmake --build "$build" --target pelunda -j"$(nproc)" -- --no-print-directory >/dev/null
exec "$build/app/pelunda" "$@"

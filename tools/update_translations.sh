#!/usr/bin/env bash
# Refreshes the game's translations from the sources: translations/pelunda_en.ts (the game's own
# texts) and translations/pelunda-boards_en.ts (the board folders' and descriptions' texts, which
# the board editor shows too). New texts come in unfinished (to be translated in Qt Linguist:
# linguist translations/pelunda_en.ts), texts gone from the sources are dropped. It runs the
# build targets pelunda_lupdate and pelunda_boards_lupdate, so the sources are CMake's; BUILD_DIR
# is configured first (again, if it was: which file holds a board text is read then).
#
#   tools/update_translations.sh [BUILD_DIR]      (default: build/translations in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/translations}
"$root/tools/ensure_packages.sh" @run
if [[ -f "$build/CMakeCache.txt" ]]; then
    cmake "$build" >/dev/null
else
    cmake -S "$root" -B "$build" -DPELUNDA_BUILD_TESTS=OFF -DPELUNDA_BUILD_TOOLS=OFF >/dev/null
fi
cmake --build "$build" --target pelunda_lupdate pelunda_boards_lupdate

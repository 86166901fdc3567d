#!/usr/bin/env bash
# Refreshes translations/pelunda_en.ts from the sources: new texts come in unfinished (to be
# translated in Qt Linguist: linguist translations/pelunda_en.ts), texts gone from the sources
# are dropped. The same as the build target pelunda_lupdate.
#
#   tools/update_translations.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/ensure_packages.sh" @run
cd "$root"
/usr/lib/qt6/bin/lupdate -locations none -no-obsolete \
    app views engine host history remote sound render board -ts translations/pelunda_en.ts

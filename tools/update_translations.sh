#!/usr/bin/env bash
# Refreshes the game's translations from the sources: translations/pelunda_en.ts (the game's own
# texts) and translations/pelunda-boards_en.ts (the board folders' and descriptions' texts, which
# the board editor shows too). New texts come in unfinished (to be translated in Qt Linguist:
# linguist translations/pelunda_en.ts), texts gone from the sources are dropped. The same as the
# build targets pelunda_lupdate and pelunda_boards_lupdate.
#
#   tools/update_translations.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/ensure_packages.sh" @run
cd "$root"
shopt -s nullglob
# The board texts' sources: the same list as PELUNDA_BOARD_TEXT_SOURCES in
# translations/CMakeLists.txt.
board_sources=(board/description.cpp board/board_folder.cpp board/board_picture_decode.cpp
    board/board_folder_roots.cpp)
game_sources=()
for file in {files,settings,board,engine,render,sound,history,remote,services,widgets,views,app}/*.{cpp,h}; do
    [[ " ${board_sources[*]} " == *" $file "* ]] || game_sources+=("$file")
done
options=(-locations none -no-obsolete)
/usr/lib/qt6/bin/lupdate "${options[@]}" "${game_sources[@]}" -ts translations/pelunda_en.ts
/usr/lib/qt6/bin/lupdate "${options[@]}" "${board_sources[@]}" -ts translations/pelunda-boards_en.ts

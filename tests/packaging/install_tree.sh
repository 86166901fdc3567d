#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry, icons and metainfo where a desktop finds
# them, its manual pages where man finds them, its licence and changelog, and the host's guide
# as HTML with its pictures.
# Usage: install_tree.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=checks.bash
source "$here/checks.bash"
build="$1"
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; exit 1; }

check_installed_tree "$work/prefix" "$source_dir"
# The guide as HTML, every picture it shows installed beside it, every section of docs/guide.md in it.
guide="$work/prefix/share/doc/pelunda/guide.html"
[ -s "$guide" ] || fail "no guide.html"
grep -q '<meta charset="utf-8">' "$guide" || fail "guide.html does not say its encoding"
pictures="$(grep -o '<img [^>]*src="[^"]*"' "$guide" | sed 's/.*src="//; s/"$//')"
[ "$(echo "$pictures" | grep -c .)" = "$(grep -c '!\[' "$source_dir/docs/guide.md")" ] ||
    fail "guide.html shows another number of pictures than docs/guide.md"
for picture in $pictures; do
    [ -f "$work/prefix/share/doc/pelunda/$picture" ] || fail "guide.html shows $picture, not installed"
done
while read -r heading; do
    grep -qF "$heading" "$guide" || fail "guide.html has no section '$heading'"
done < <(sed -n 's/^## //p' "$source_dir/docs/guide.md")
# The English guide beside it, in English, with the pictures it shows that are taken.
guide_en="$work/prefix/share/doc/pelunda/guide.en.html"
[ -s "$guide_en" ] || fail "no guide.en.html"
grep -q '<html lang="en">' "$guide_en" || fail "guide.en.html does not say it is English"
while read -r heading; do
    grep -qF "$heading" "$guide_en" || fail "guide.en.html has no section '$heading'"
done < <(sed -n 's/^## //p' "$source_dir/docs/guide.en.md")
for picture in $(grep -o '<img [^>]*src="[^"]*"' "$guide_en" | sed 's/.*src="//; s/"$//'); do
    [ ! -f "$source_dir/docs/$picture" ] || [ -f "$work/prefix/share/doc/pelunda/$picture" ] ||
        fail "guide.en.html shows $picture, not installed"
done
# A shared board (NAME.pelunda) is of the installed type, which the editor's desktop entry opens
# (the database made from a copy of the installed type, as the package's trigger makes it).
mime="$work/mime"
cp -r "$work/prefix/share/mime" "$mime"
update-mime-database "$mime" >"$work/mime.log" 2>&1 || fail "update-mime-database: $(cat "$work/mime.log")"
grep -qx 'application/x-pelunda-board' "$mime/types" || fail "no board type in the mime database"
grep -q '^application/x-pelunda-board:\*\.pelunda$' "$mime/globs" || fail "*.pelunda is not the board type"
grep -q '^MimeType=.*application/x-pelunda-board;' "$work/prefix/share/applications/pelunda-board-editor.desktop" ||
    fail "the editor's desktop entry does not open shared boards"
# Nothing else is installed: no tools, tests or libraries of the build.
diff <(expected_files "$source_dir" | sort) <(cd "$work/prefix" && find . -type f -printf '%P\n' | sort) >&2 ||
    fail "the installed files differ from the expected list (< expected, > installed)"
finish

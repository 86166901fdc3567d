#!/usr/bin/env bash
# The translation check fails on a text that has no translation: a copy of the sources with one
# new translated text added must be refused, naming that text, and so must a text that two of
# the files hold; the copy as it is must pass. COMMITTED_TS: the committed .ts files, joined by
# commas.
#
#   check_catches_new_text.sh LUPDATE COMMITTED_TS[,COMMITTED_TS...] SOURCE_ROOT FOLDER...
set -euo pipefail
lupdate=$1 committed=$2 root=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for folder in "$@"; do
    mkdir -p "$scratch/$folder"
    cp "$root/$folder"/*.cpp "$root/$folder"/*.h "$scratch/$folder/" 2>/dev/null || true
done
python3 "$here/check_translations.py" "$lupdate" "$committed" "$scratch" "$@" >"$scratch/clean.out" || {
    echo "the unchanged sources were refused:"; cat "$scratch/clean.out"; exit 1; }
# A new text of the game's own, and one of the board texts (whose translations live in a .ts of
# their own): each alone in the copy must be refused, by name.
cases=("views pelunda::ControlWindow Новая надпись без перевода"
    "board BoardFolder Новая ошибка папки без перевода")
for case in "${cases[@]}"; do
    read -r folder context text <<<"$case"
    cat >"$scratch/$folder/new_text.cpp" <<CPP
#include <QCoreApplication>
QString NewText() { return QCoreApplication::translate("$context", "$text"); }
CPP
    if python3 "$here/check_translations.py" "$lupdate" "$committed" "$scratch" "$@" >"$scratch/new.out"; then
        echo "a new untranslated text passed the check:"; cat "$scratch/new.out"; exit 1
    fi
    grep -qF "[$context] '$text'" "$scratch/new.out" || {
        echo "the check failed without naming the new text:"; cat "$scratch/new.out"; exit 1; }
    echo "the new text was refused: $(grep -F "$text" "$scratch/new.out")"
    rm "$scratch/$folder/new_text.cpp"
done
# A text translated in two of the files is refused too: here a copy of the first file beside it.
cp "${committed%%,*}" "$scratch/copy_en.ts"
if python3 "$here/check_translations.py" "$lupdate" "$committed,$scratch/copy_en.ts" "$scratch" "$@" >"$scratch/twice.out"; then
    echo "texts in two files passed the check:"; cat "$scratch/twice.out"; exit 1
fi
grep -q "^in more than one of" "$scratch/twice.out" || {
    echo "the check failed without naming a text held twice:"; cat "$scratch/twice.out"; exit 1; }
echo "a text held twice was refused: $(grep -m1 '^in more than one of' "$scratch/twice.out")"

#!/usr/bin/env bash
# The translation check fails on each fault of a text: on a copy of the program's sources with
# one new text added, whether the game's or a board text, naming that text; on copies of the
# committed files with a text held twice, a board text in the game's file, a translation marked
# unfinished, a plural with a form too few, a file whose language has more plural forms than
# its texts give, and a text the sources no longer have. The copies as they are must pass.
# COMMITTED_TS: the committed .ts files, the game's first, joined by commas; BOARD_CONTEXTS:
# the board texts' contexts, joined by commas; SOURCES_LIST: the program's sources, one a line.
#
#   check_catches_new_text.sh CHECKER LUPDATE COMMITTED_TS BOARD_CONTEXTS SOURCE_ROOT SOURCES_LIST
set -euo pipefail
checker=$1 lupdate=$2 committed=$3 board_contexts=$4 root=$5 list=$6
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
IFS=, read -r -a ts_files <<<"$committed"
game_ts=${ts_files[0]} boards_ts=${ts_files[-1]}

# The sources copied with their folders, and their list.
: >"$scratch/sources.txt"
while read -r file; do
    [ -n "$file" ] || continue
    copy="$scratch/src/${file#"$root"/}"
    mkdir -p "$(dirname "$copy")"
    cp "$file" "$copy"
    echo "$copy" >>"$scratch/sources.txt"
done <"$list"
[ -s "$scratch/sources.txt" ] || { echo "no sources listed in $list"; exit 1; }

# check TS_FILES [CHECKER_OPTION...]: the checker on the copied sources; its output in
# $scratch/out.
check() {
    local ts=$1
    shift
    python3 "$checker" "$lupdate" "$ts" "$@" "@$scratch/sources.txt" -- -I "$scratch/src" \
        >"$scratch/out"
}
# refused WHAT PATTERN TS_FILES [CHECKER_OPTION...]: the check must fail with a line that holds
# PATTERN (fixed text).
refused() {
    local what=$1 pattern=$2
    shift 2
    if check "$@"; then
        echo "$what passed the check:"; cat "$scratch/out"; exit 1
    fi
    grep -qF -- "$pattern" "$scratch/out" || {
        echo "$what failed the check without naming it ('$pattern'):"; cat "$scratch/out"; exit 1; }
    echo "refused, $what: $(grep -m1 -F -- "$pattern" "$scratch/out")"
}
# edited_copy NAME SOURCE PYTHON: a copy of the .ts SOURCE as $scratch/NAME, changed by the
# Python code, which gets the file's root element as `root` (ElementTree).
edited_copy() {
    python3 - "$2" "$scratch/$1" "$3" <<'PY'
import sys
import xml.etree.ElementTree as ElementTree
tree = ElementTree.parse(sys.argv[1])
root = tree.getroot()
exec(sys.argv[3])
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
PY
    echo "$scratch/$1"
}

check "$committed" || { echo "the unchanged sources were refused:"; cat "$scratch/out"; exit 1; }
check "$boards_ts" --contexts "$board_contexts" ||
    { echo "the unchanged board texts were refused:"; cat "$scratch/out"; exit 1; }

# A new text of the game's own, and a new board text: each alone in the copy must be refused.
# The board text is refused by the board texts' own check too.
cases=("pelunda::ControlWindow Новая надпись без перевода" "BoardFolder Новая ошибка папки без перевода")
for case in "${cases[@]}"; do
    read -r context text <<<"$case"
    cat >"$scratch/src/new_text.cpp" <<CPP
#include <QCoreApplication>
QString NewText() { return QCoreApplication::translate("$context", "$text"); }
CPP
    echo "$scratch/src/new_text.cpp" >>"$scratch/sources.txt"
    refused "a new untranslated text" "[$context] '$text'" "$committed"
    if [ "$context" = BoardFolder ]; then
        refused "a new untranslated board text" "[$context] '$text'" "$boards_ts" --contexts "$board_contexts"
        # Translated, but in the game's file: the board texts' check still refuses it.
        misplaced=$(edited_copy game_with_board_text.ts "$game_ts" "
context = ElementTree.SubElement(root, 'context')
ElementTree.SubElement(context, 'name').text = '$context'
message = ElementTree.SubElement(context, 'message')
ElementTree.SubElement(message, 'source').text = '$text'
ElementTree.SubElement(message, 'translation').text = 'A new folder fault'")
        check "$misplaced,$boards_ts" ||
            { echo "a board text translated in the game's file was refused:"; cat "$scratch/out"; exit 1; }
        refused "a board text in the game's file" "[$context] '$text'" "$boards_ts" --contexts "$board_contexts"
    fi
    sed -i '$d' "$scratch/sources.txt"
    rm "$scratch/src/new_text.cpp"
done

# A text translated in two of the files: here a copy of the game's file beside it.
cp "$game_ts" "$scratch/copy_en.ts"
refused "texts in two files" "in more than one of" "$committed,$scratch/copy_en.ts"

# The committed files changed: one translation marked unfinished; a plural with one form,
# where English has two; the language set to Russian, whose plurals have three forms; a text
# that no source has.
others=${committed#*,}
unfinished=$(edited_copy unfinished_en.ts "$game_ts" "
root.find('.//message/translation').set('type', 'unfinished')")
refused "a translation marked unfinished" "not translated in unfinished_en.ts" "$unfinished,$others"
one_form=$(edited_copy one_form_en.ts "$game_ts" "
plural = root.find(\".//message[@numerus='yes']/translation\")
plural.remove(plural.findall('numerusform')[-1])")
refused "a plural with one form" "1 plural form(s), the language 'en' has 2" "$one_form,$others"
russian=$(edited_copy russian.ts "$game_ts" "root.set('language', 'ru')")
refused "English plurals in a Russian file" "2 plural form(s), the language 'ru' has 3" "$russian,$others"
stale=$(edited_copy stale_en.ts "$game_ts" "
message = ElementTree.SubElement(root.find('context'), 'message')
ElementTree.SubElement(message, 'source').text = 'Текст, которого нет в исходниках'
ElementTree.SubElement(message, 'translation').text = 'A text no source has'")
refused "a text the sources no longer have" "but not in the sources" "$stale,$others"

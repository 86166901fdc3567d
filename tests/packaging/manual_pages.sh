#!/usr/bin/env bash
# The manual pages format without a single groff warning (man --warnings), lexgrog finds their
# NAME section, and each has the sections a reader looks for: what the program is, its
# arguments, keys, files and exit statuses. Every key of the table of commands is described,
# and every exit status the program uses.
# Usage: manual_pages.sh SOURCE_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=checks.bash
source "$here/checks.bash"
source_dir="$1"
export LC_ALL=C.UTF-8 MANWIDTH=80

# The sections each language's page must have, in its own words.
declare -A sections=(
    [en]="NAME|SYNOPSIS|DESCRIPTION|OPTIONS|KEYS|FILES|EXIT STATUS"
    [ru]="ИМЯ|СИНТАКСИС|ОПИСАНИЕ|ПАРАМЕТРЫ|КЛАВИШИ|ФАЙЛЫ|КОД ЗАВЕРШЕНИЯ"
)
# The keys of the table of commands (engine/commands.cpp), and the keys the program uses
# otherwise.
mapfile -t keys < <(sed -nE 's/^ *\.keys = "([A-Za-z0-9+]+)",$/\1/p' "$source_dir/engine/commands.cpp" |
    sort -u)
[ "${#keys[@]}" -ge 16 ] || fail "only ${#keys[@]} keys found in engine/commands.cpp"
keys+=(Enter Tab)
# Exit statuses: 0 for a normal end, 1 for a faulty board set, 2 without a screen.
statuses=(0 1 2)

# section_text HEADING: the lines of the formatted page (stdin) under HEADING, up to the next.
section_text() {
    awk -v heading="$1" '/^[^ ]/ { inside = ($0 == heading); next } inside'
}

pages=()
# The game's own pages; the board editor's page is checked where it is installed.
while read -r page; do pages+=("$page"); done < <(manual_page_sources "$source_dir" | grep -E '(^|/)pelunda\.[1-9]$')
[ ${#pages[@]} -ge 2 ] || fail "expected an English and a Russian manual page, found: ${pages[*]}"
for language in en ru; do
    found=""
    for page in "${pages[@]}"; do
        case "$page" in man/ru/*) [ "$language" = ru ] && found=1 ;; man/*/*) ;;
            *) [ "$language" = en ] && found=1 ;; esac
    done
    [ -n "$found" ] || fail "no $language manual page of pelunda"
done

for page in "${pages[@]}"; do
    file="$source_dir/packaging/$page"
    language=en
    [[ "$page" == man/ru/* ]] && language=ru
    warnings="$(man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)" ||
        fail "man cannot format $page: $warnings"
    [ -z "$warnings" ] || fail "man --warnings on $page: $warnings"
    whatis="$(lexgrog "$file" 2>&1)" || fail "lexgrog finds no NAME section in $page: $whatis"
    [[ "$whatis" == *'"pelunda - '* ]] || fail "lexgrog reads '$whatis' from $page"

    text="$(man -E UTF-8 -l "$file" 2>/dev/null)"
    IFS='|' read -r -a wanted <<<"${sections[$language]}"
    for section in "${wanted[@]}"; do
        grep -qx "$section" <<<"$text" || fail "$page has no section $section"
    done
    keys_section="$(section_text "${wanted[4]}" <<<"$text")"
    for key in "${keys[@]}"; do
        grep -qw -- "$key" <<<"$keys_section" || fail "$page does not describe the key $key"
    done
    statuses_section="$(section_text "${wanted[6]}" <<<"$text")"
    for status in "${statuses[@]}"; do
        grep -qE "^ +$status( |$)" <<<"$statuses_section" ||
            fail "$page does not describe exit status $status"
    done
    if [ "$language" = ru ]; then
        grep -qP '\p{Cyrillic}{4,}' <<<"$text" || fail "$page is not in Russian"
    fi
    echo "ok: $page"
done
finish

#!/usr/bin/env bash
# The key tables' check fails where a document's table was changed by hand: a key of the
# Russian guide, a text of the English manual page, a table taken out of the English guide. And
# --write gives each document its table back.
#   catches_drift.sh PELUNDA_KEY_TABLES SOURCE_DIR
set -euo pipefail
tool="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
documents=(docs/guide.md docs/guide.en.md packaging/man/pelunda.1 packaging/man/ru/pelunda.1)
copy() {
    rm -rf "$work/tree"
    for document in "${documents[@]}"; do
        mkdir -p "$work/tree/$(dirname "$document")"
        cp "$source_dir/$document" "$work/tree/$document"
    done
}
fail() { echo "FAIL: $*" >&2; exit 1; }

copy
"$tool" "$work/tree" || fail "the copies of the documents as they are do not pass"

# change FILE SED-EXPRESSION WHAT: the check must fail and name FILE.
change() {
    copy
    sed -i "$2" "$work/tree/$1"
    ! cmp -s "$source_dir/$1" "$work/tree/$1" || fail "the change of $3 changed nothing in $1"
    if out="$("$tool" "$work/tree" 2>&1)"; then
        fail "the check passed with $3 changed in $1"
    fi
    grep -qF "$1" <<<"$out" || fail "the check did not name $1: $out"
    "$tool" "$work/tree" --write >/dev/null || fail "--write did not mend $3 in $1"
    cmp -s "$source_dir/$1" "$work/tree/$1" || fail "--write did not give $1 its table back"
}
change docs/guide.md '/keys: begin/,/keys: end/ s/| \*\*F4\*\* |/| **F7** |/' "the key F4"
change packaging/man/pelunda.1 '/keys: begin/,/keys: end/ s/^end the game$/end it/' "a text"
# Without its marker lines a document is refused, not passed over.
copy
sed -i '/keys: begin/d' "$work/tree/docs/guide.en.md"
if "$tool" "$work/tree" 2>/dev/null; then
    fail "the check passed an English guide with no key table"
fi
echo PASS

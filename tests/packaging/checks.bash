# Checks shared by the package tests: each failed check is printed and counted, and finish()
# ends the test with the count as its verdict.
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

finish() {
    if [ "$failures" -gt 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}

readonly icon_sizes=(16 32 48 64 128 256)

# Prints the files a desktop needs to find Pelunda, relative to the installation prefix.
expected_files() {
    echo bin/pelunda
    echo bin/pelunda-board-editor
    echo share/applications/pelunda.desktop
    echo share/applications/pelunda-board-editor.desktop
    echo share/man/man1/pelunda-board-editor.1.gz
    echo share/icons/hicolor/scalable/apps/pelunda.svg
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/pelunda.png"
    done
}

# Prints the value of KEY in the [Desktop Entry] group of FILE (no locale variants).
desktop_value() {
    awk -v key="$2" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2) }
    ' "$1"
}

# The entry validates, and it names the program, its icon and the menu it belongs in.
check_desktop_entry() {
    local entry="$1" report
    [ -f "$entry" ] || { fail "no desktop entry at $entry"; return; }
    if ! report="$(desktop-file-validate "$entry" 2>&1)"; then
        fail "desktop-file-validate rejects $entry: $report"
    elif grep -qE ': (error|warning): ' <<<"$report"; then
        fail "desktop-file-validate warns about $entry: $report"
    fi
    local key value expected
    for key in Type=Application Name=Пелунда Exec=pelunda Icon=pelunda; do
        expected="${key#*=}"
        key="${key%%=*}"
        value="$(desktop_value "$entry" "$key")"
        [ "$value" = "$expected" ] || fail "$key is '$value', not '$expected'"
    done
    local comment categories
    comment="$(desktop_value "$entry" Comment)"
    # A Russian comment: some Cyrillic letters and no Latin ones.
    if ! grep -qP '\p{Cyrillic}' <<<"$comment" || grep -qP '[A-Za-z]' <<<"$comment"; then
        fail "Comment is not Russian: '$comment'"
    fi
    categories=";$(desktop_value "$entry" Categories)"
    for category in Education Game; do
        [[ "$categories" == *";$category;"* ]] || fail "Categories '$categories' lack $category"
    done
}

# Prints WIDTHxHEIGHT of a PNG file from its header, or nothing when it is not a PNG.
png_size() {
    local header
    header="$(od -An -tx1 -N24 -v "$1" | tr -d ' \n')"
    [ "${header:0:16}" = 89504e470d0a1a0a ] || return 0
    [ "${header:24:8}" = 49484452 ] || return 0
    echo "$((16#${header:32:8}))x$((16#${header:40:8}))"
}

# Under PREFIX: the program runs as a file, the SVG is the drawn one, each PNG has its size.
check_installed_tree() {
    local prefix="$1" source_dir="$2"
    [ -x "$prefix/bin/pelunda" ] || fail "bin/pelunda is missing or not executable"
    [ "$(od -An -c -N4 "$prefix/bin/pelunda" 2>/dev/null | tr -d ' ')" = '177ELF' ] ||
        fail "bin/pelunda is not an ELF program"
    check_desktop_entry "$prefix/share/applications/pelunda.desktop"
    [ -x "$prefix/bin/pelunda-board-editor" ] || fail "bin/pelunda-board-editor is missing"
    desktop-file-validate "$prefix/share/applications/pelunda-board-editor.desktop" ||
        fail "desktop-file-validate rejects the board editor's entry"
    cmp -s "$source_dir/packaging/icons/pelunda.svg" \
        "$prefix/share/icons/hicolor/scalable/apps/pelunda.svg" ||
        fail "the scalable icon differs from packaging/icons/pelunda.svg"
    for size in "${icon_sizes[@]}"; do
        local png="$prefix/share/icons/hicolor/${size}x${size}/apps/pelunda.png"
        [ "$(png_size "$png")" = "${size}x${size}" ] ||
            fail "icon $png is '$(png_size "$png")', not a ${size}x${size} PNG"
    done
}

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

# The program's reverse-DNS id, the name of its desktop entry and metainfo.
app_id() {
    sed -n 's/^set(PELUNDA_APP_ID \([^ )]*\))$/\1/p' "$1/packaging/CMakeLists.txt"
}

# Prints the files of an installation, relative to its prefix: the program, its icons,
# licence and changelog, and one installed file for each desktop entry, metainfo file and
# manual page in SOURCE_DIR/packaging.
expected_files() {
    local source_dir="$1" page
    echo bin/pelunda
    echo bin/pelunda-board-editor
    local id
    id="$(app_id "$source_dir")"
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo share/doc/pelunda/copyright
    echo share/doc/pelunda/changelog.gz
    echo share/doc/pelunda/guide.html
    echo share/doc/pelunda/guide.en.html
    # The pictures of both guides (of the English one, those taken).
    { grep -o 'screenshots/[^)]*' "$source_dir/docs/guide.md"
        grep -o 'screenshots/[^)]*' "$source_dir/docs/guide.en.md" | while read -r picture; do
            [ -f "$source_dir/docs/$picture" ] && echo "$picture"
        done; } | sort -u | sed 's|^|share/doc/pelunda/|'
    (cd "$source_dir/packaging" && for entry in *.desktop; do echo "share/applications/$entry"; done
        for metainfo in *.metainfo.xml; do echo "share/metainfo/$metainfo"; done
        for type in mime/*.xml; do echo "share/mime/packages/${type#mime/}"; done)
    while read -r page; do
        echo "share/$(manual_page_path "$page").gz"
    done < <(manual_page_sources "$source_dir")
}

# Prints the manual page sources, relative to packaging/: man/NAME.N (English) and
# man/LANGUAGE/NAME.N.
manual_page_sources() {
    (cd "$1/packaging" && find man -type f -name '*.[1-9]' | sort)
}

# Prints where a manual page source is installed, under share/: man/manN/NAME.N or
# man/LANGUAGE/manN/NAME.N.
manual_page_path() {
    local source="$1" name section language
    name="$(basename "$source")"
    section="${name##*.}"
    language="$(dirname "${source#man/}")"
    if [ "$language" = . ]; then
        echo "man/man$section/$name"
    else
        echo "man/$language/man$section/$name"
    fi
}

# check_gzip_of FILE.gz SOURCE: FILE.gz holds SOURCE, compressed as Debian wants (gzip -9n: best
# compression, no file name and no time stamp in the header).
check_gzip_of() {
    local gz="$1" source="$2" header
    [ -f "$gz" ] || { fail "$gz is missing"; return; }
    header="$(od -An -tx1 -N10 -v "$gz" | tr -d ' \n')"
    [ "${header:0:4}" = 1f8b ] || { fail "$gz is not a gzip file"; return; }
    (( 16#${header:6:2} & 8 )) && fail "$gz keeps a file name (gzip without -n)"
    [ "${header:8:8}" = 00000000 ] || fail "$gz keeps a time stamp (gzip without -n)"
    [ "${header:16:2}" = 02 ] || fail "$gz is not compressed with -9"
    cmp -s <(gzip -dc "$gz") "$source" || fail "$gz does not hold $source"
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
    # The icon is named after the id, which names the entry.
    for key in Type=Application Name=Pelunda "Name[ru]=Пелунда" Exec=pelunda \
        "Icon=$(basename "$entry" .desktop)"; do
        expected="${key#*=}"
        key="${key%%=*}"
        value="$(desktop_value "$entry" "$key")"
        [ "$value" = "$expected" ] || fail "$key is '$value', not '$expected'"
    done
    local comment categories
    comment="$(desktop_value "$entry" Comment)"
    # An English comment (Latin letters, no Cyrillic ones), and a Russian one for [ru] (some
    # Cyrillic letters and no Latin ones).
    if ! grep -qP '[A-Za-z]' <<<"$comment" || grep -qP '\p{Cyrillic}' <<<"$comment"; then
        fail "Comment is not English: '$comment'"
    fi
    comment="$(desktop_value "$entry" "Comment[ru]")"
    if ! grep -qP '\p{Cyrillic}' <<<"$comment" || grep -qP '[A-Za-z]' <<<"$comment"; then
        fail "Comment[ru] is not Russian: '$comment'"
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
    local id
    id="$(app_id "$source_dir")"
    [ -n "$id" ] || fail "no PELUNDA_APP_ID in packaging/CMakeLists.txt"
    check_desktop_entry "$prefix/share/applications/$id.desktop"
    [ -x "$prefix/bin/pelunda-board-editor" ] || fail "bin/pelunda-board-editor is missing"
    desktop-file-validate "$prefix/share/applications/pelunda-board-editor.desktop" ||
        fail "desktop-file-validate rejects the board editor's entry"
    cmp -s "$source_dir/packaging/$id.metainfo.xml" "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "share/metainfo/$id.metainfo.xml differs from packaging/$id.metainfo.xml"
    cmp -s "$source_dir/packaging/copyright" "$prefix/share/doc/pelunda/copyright" ||
        fail "share/doc/pelunda/copyright differs from packaging/copyright"
    check_gzip_of "$prefix/share/doc/pelunda/changelog.gz" "$source_dir/packaging/changelog"
    local page
    while read -r page; do
        local installed
        installed="$prefix/share/$(manual_page_path "$page").gz"
        check_gzip_of "$installed" "$source_dir/packaging/$page"
        lexgrog "$installed" >/dev/null 2>&1 || fail "lexgrog finds no NAME section in $installed"
    done < <(manual_page_sources "$source_dir")
    local id
    id="$(app_id "$source_dir")"
    cmp -s "$source_dir/packaging/icons/pelunda.svg" \
        "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ||
        fail "the scalable icon differs from packaging/icons/pelunda.svg"
    for size in "${icon_sizes[@]}"; do
        local png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
        [ "$(png_size "$png")" = "${size}x${size}" ] ||
            fail "icon $png is '$(png_size "$png")', not a ${size}x${size} PNG"
    done
}

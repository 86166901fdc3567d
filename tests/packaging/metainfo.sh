#!/usr/bin/env bash
# The AppStream metainfo validates (appstreamcli validate --no-net: no error, no warning), its
# id is the program's reverse-DNS id and the desktop entry's name, it has a name, summary and
# description in English and in Russian, the desktop entry's categories, a content rating and a
# release of this version, and any screenshot is a picture in the repository.
# Usage: metainfo.sh SOURCE_DIR APP_ID
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=checks.bash
source "$here/checks.bash"
source_dir="$1"
id="$2"
metainfo="$source_dir/packaging/$id.metainfo.xml"
entry="$source_dir/packaging/$id.desktop"

[[ "$id" =~ ^[a-z][a-z0-9]*(\.[a-z][a-z0-9_-]*){2,}$ ]] || fail "'$id' is not a reverse-DNS id"
[ -f "$metainfo" ] || { fail "no packaging/$id.metainfo.xml"; finish; }
[ -f "$entry" ] || fail "no desktop entry packaging/$id.desktop beside the metainfo"

if ! report="$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)"; then
    fail "appstreamcli validate rejects packaging/$id.metainfo.xml: $report"
fi
echo "$report"

# tag NAME [LANG]: the text of each <NAME> with that xml:lang (none: without one; a type
# attribute is allowed), one a line.
tag() {
    local attribute='( type="[^"]*")?'
    [ -n "${2:-}" ] && attribute=" xml:lang=\"$2\""
    tr '\n' ' ' <"$metainfo" | grep -oE "<$1$attribute>[^<]*</$1>" |
        sed -E "s|<[^>]*>||g; s/^ +//; s/ +$//" || true
}
[ "$(tag id)" = "$id" ] || fail "<id> is '$(tag id)', not $id"
[ "$(tag launchable)" = "$id.desktop" ] || fail "<launchable> is '$(tag launchable)'"
for language in "" ru; do
    for element in name summary; do
        [ -n "$(tag "$element" "$language")" ] || fail "no <$element> in '${language:-en}'"
    done
    [ -n "$(tag p "$language")" ] || fail "no description paragraph in '${language:-en}'"
done
grep -qP '\p{Cyrillic}' <<<"$(tag name ru)$(tag summary ru)" || fail "the Russian name is not Russian"
! grep -qP '\p{Cyrillic}' <<<"$(tag name)$(tag summary)" || fail "the English name is not English"

categories=";$(desktop_value "$entry" Categories)"
mapfile -t listed < <(tag category)
[ ${#listed[@]} -gt 0 ] || fail "no <category>"
for category in "${listed[@]}"; do
    [[ "$categories" == *";$category;"* ]] ||
        fail "category $category is not among the desktop entry's Categories '$categories'"
done
grep -qE '<content_rating type="oars-1\.[01]"' "$metainfo" || fail "no OARS content rating"

version="$(sed -n 's/^project(Pelunda VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")"
grep -qE "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
    fail "no <release> of version $version with a date"

# Screenshots are optional; each one given is a picture of the repository's docs/.
while read -r url; do
    [ -n "$url" ] || continue
    [ -f "$source_dir/docs/${url##*/docs/}" ] || fail "screenshot $url is no file in docs/"
done < <(tag image)
finish

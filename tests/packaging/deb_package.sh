#!/usr/bin/env bash
# The .deb that tools/package.sh builds holds the program, its desktop entry, icons, metainfo,
# manual pages, copyright and changelog under /usr, and its Depends are computed from the
# binary.
# Usage: deb_package.sh SOURCE_DIR DIR   (the .deb of deb_build.sh in DIR/out)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=checks.bash
source "$here/checks.bash"
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

debs=("$2"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "no single .deb in $2/out" >&2
    exit 1
fi
deb="${debs[0]}"
version="$(sed -n 's/^project(Pelunda VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")"
arch="$(dpkg --print-architecture)"
[ "$(basename "$deb")" = "pelunda_${version}_${arch}.deb" ] ||
    fail "package file is $(basename "$deb")"

# Files: exactly the expected ones, under /usr, the program executable.
dpkg-deb -c "$deb" >"$work/contents"
diff <(expected_files "$source_dir" | sed 's|^|usr/|' | sort) \
    <(awk '$1 ~ /^-/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort) >&2 ||
    fail "the package's files differ from the expected list (< expected, > packaged)"
grep -qE '^-rwxr-xr-x .* \./usr/bin/pelunda$' "$work/contents" ||
    fail "usr/bin/pelunda is not packaged as an executable: $(grep 'bin/pelunda' "$work/contents")"

# Fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pelunda ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer is not 'Name <address>': '$(field Maintainer)'"
description="$(field Description)"
[ -n "$(head -n1 <<<"$description")" ] || fail "Description has no summary line"
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "Description has no long text"
depends="$(field Depends)"
IFS=',' read -r -a relations <<<"${depends// /}"
depends_on() {  # depends_on NAME [VERSIONED]: NAME is among the relations, with (>= ...) if asked
    local relation
    for relation in "${relations[@]}"; do
        if [ -n "${2:-}" ]; then [[ "$relation" == "$1(>="*")" ]] && return 0
        else [[ "$relation" == "$1" || "$relation" == "$1("* ]] && return 0; fi
    done
    return 1
}
# Minimum versions come from the libraries' symbols files through dpkg-shlibdeps; the package's
# own settings name no library, so these can only have been computed from the binary.
# Debian 13 renamed Qt's core library libqt6core6t64 (its 64-bit time change).
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 libqt6sql6 libc6; do
    depends_on "$library" versioned || depends_on "${library}t64" versioned ||
        fail "Depends lacks a computed '$library (>= ...)': $depends"
done
for library in libstdc++6 libxcb1 fonts-dejavu-core libqt6sql6-sqlite; do
    depends_on "$library" || fail "Depends lacks $library: $depends"
done

# The changelog's newest entry is this version, by the package's maintainer; the copyright file
# is machine-readable and gives the licence of LICENSE.
read -r name top_version _ < <(head -n1 "$source_dir/packaging/changelog")
[ "$name $top_version" = "pelunda ($version)" ] ||
    fail "packaging/changelog's newest entry is '$name $top_version', not pelunda ($version)"
trailer="$(grep -m1 '^ -- ' "$source_dir/packaging/changelog" | sed 's/^ -- //; s/>  .*/>/')"
[ "$trailer" = "$(field Maintainer)" ] ||
    fail "packaging/changelog is signed by '$trailer', the package's Maintainer is '$(field Maintainer)'"
copyright="$source_dir/packaging/copyright"
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "packaging/copyright does not start with the machine-readable Format line"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "packaging/copyright gives no GPL-3.0-or-later"
cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 ||
    fail "LICENSE is not the text of the GNU GPL version 3"

# The packaged tree itself.
dpkg-deb -x "$deb" "$work/root"
check_installed_tree "$work/root/usr" "$source_dir"
finish

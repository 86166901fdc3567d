#!/usr/bin/env bash
# CPack builds a .deb of the program with its desktop entry and icons, whose Depends are
# computed from the binary. Configures and builds a Release tree of its own, as a packager would.
# Usage: deb_package.sh SOURCE_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=checks.bash
source "$here/checks.bash"
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {  # run LOG COMMAND...: runs COMMAND, shows its output only when it fails
    local log="$work/$1"
    shift
    "$@" >"$log" 2>&1 || { tail -n 60 "$log" >&2; echo "failed: $*" >&2; exit 1; }
}
run configure.log cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    -DPELUNDA_BUILD_TESTS=OFF -DPELUNDA_BUILD_TOOLS=OFF -DPELUNDA_BUILD_BENCHMARKS=OFF
run build.log cmake --build "$work/build" -j"$(nproc)"
(cd "$work/build" && run cpack.log cpack -B "$work/out")
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/build/CMakeCache.txt")"
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "cpack made no single .deb" >&2
    exit 1
fi
deb="${debs[0]}"
arch="$(dpkg --print-architecture)"
[ "$(basename "$deb")" = "pelunda_${version}_${arch}.deb" ] ||
    fail "package file is $(basename "$deb")"

# Files: exactly the expected ones, under /usr, the program executable.
dpkg-deb -c "$deb" >"$work/contents"
diff <(expected_files | sed 's|^|usr/|' | sort) \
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
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 libqt6sql6 libc6; do
    depends_on "$library" versioned || fail "Depends lacks a computed '$library (>= ...)': $depends"
done
for library in libstdc++6 libxcb1 fonts-dejavu-core libqt6sql6-sqlite; do
    depends_on "$library" || fail "Depends lacks $library: $depends"
done

# The packaged tree itself.
dpkg-deb -x "$deb" "$work/root"
check_installed_tree "$work/root/usr" "$source_dir"
finish

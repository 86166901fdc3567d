#!/usr/bin/env bash
# Builds the Debian package: a Release tree compiled and linked with the distribution's
# hardening flags (dpkg-buildflags with hardening=+all), then CPack. Prints the .deb's path.
#
#   tools/package.sh [BUILD_DIR [OUT_DIR]]     (default build/package, the .deb in BUILD_DIR)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build/package}")"
out="$(realpath -m "${2:-$build}")"
"$root/tools/ensure_packages.sh" @run @package

# dpkg-buildflags maps the folder it runs in to "." in the debug information.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DPELUNDA_BUILD_TESTS=OFF -DPELUNDA_BUILD_TOOLS=OFF -DPELUNDA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" -- --no-print-directory >/dev/null
mkdir -p "$out"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
deb="$out/pelunda_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
(cd "$build" && cpack -B "$out" >/dev/null)
[ -f "$deb" ] || { echo "package.sh: cpack made no $deb" >&2; exit 1; }
echo "$deb"

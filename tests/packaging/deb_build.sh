#!/usr/bin/env bash
# Builds the .deb once for the package tests, the way a packager does (tools/package.sh:
# Release, the distribution's hardening flags), into DIR/out; DIR/build is kept between runs.
# Usage: deb_build.sh SOURCE_DIR DIR
set -euo pipefail
source_dir="$1"
dir="$2"
rm -rf "$dir/out"
mkdir -p "$dir"
# A test installs nothing: tools/test.sh has installed what tools/package.sh needs.
PELUNDA_NO_INSTALL=1 bash "$source_dir/tools/package.sh" "$dir/build" "$dir/out" \
    >"$dir/package.log" 2>&1 || { tail -n 60 "$dir/package.log" >&2; exit 1; }
cat "$dir/package.log"

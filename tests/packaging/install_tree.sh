#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry, icons and metainfo where a desktop finds
# them, its manual pages where man finds them, and its licence and changelog.
# Usage: install_tree.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=checks.bash
source "$here/checks.bash"
build="$1"
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; exit 1; }

check_installed_tree "$work/prefix" "$source_dir"
# Nothing else is installed: no tools, tests or libraries of the build.
diff <(expected_files "$source_dir" | sort) <(cd "$work/prefix" && find . -type f -printf '%P\n' | sort) >&2 ||
    fail "the installed files differ from the expected list (< expected, > installed)"
finish

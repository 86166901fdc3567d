#!/usr/bin/env bash
# Writes the key tables of the host's guides (docs/guide.md, docs/guide.en.md) and manual pages
# (packaging/man/pelunda.1, packaging/man/ru/pelunda.1) anew from the table of commands
# (engine/commands.cpp), after a key, a key-list text or its translation changed. The test
# keytables.docs_follow_the_commands fails until they are.
#
#   tools/update_key_tables.sh [BUILD_DIR]     (build/test by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$root/build/test}"
"$root/tools/ensure_packages.sh" @run
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" --target pelunda_key_tables -- --no-print-directory
"$build/tools/pelunda_key_tables" "$root" --write

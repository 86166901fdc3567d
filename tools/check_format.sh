#!/usr/bin/env bash
# Checks that C++ files keep the project's .clang-format (Debian's clang-format 14): prints each
# difference and fails when there is one. Without arguments it checks every C++ file of the
# tree (product, tests, benchmarks, tools), build folders left out; with arguments, those files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(find "$root" \( -path "$root/build" -o -path "$root/.git" \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
clang-format --style="file:$root/.clang-format" --dry-run --Werror "${files[@]}"

#!/usr/bin/env bash
# Checks that C++ files keep the project's .clang-format (Debian's clang-format 14): prints each
# difference and fails when there is one. Without arguments it checks every C++ file of the
# tree (product, tests, benchmarks, tools), build folders left out; with arguments, those files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Other versions place some constructs differently (Debian 13's clang-format 19 moves 36 files):
# the whole tree is held to version 14 only, and elsewhere the check says so and passes.
version="$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')"
if [ $# -eq 0 ] && [ "$version" != 14 ]; then
    echo "check_format: clang-format $version is not the project's 14; the tree is not checked"
    exit 0
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(find "$root" \( -path "$root/build" -o -path "$root/.git" \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
clang-format --style="file:$root/.clang-format" --dry-run --Werror "${files[@]}"

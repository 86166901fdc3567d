#!/usr/bin/env bash
# Checks that C++ files keep the project's .clang-format (Debian's clang-format 14): prints each
# difference and fails when there is one. Without arguments it checks every C++ file of the
# product, the tests, the benchmarks and the tools; with arguments, those files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(cd "$root" && find app board engine host render tests bench tools \
        -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
    files=("${files[@]/#/$root/}")
fi
clang-format --style="file:$root/.clang-format" --dry-run --Werror "${files[@]}"

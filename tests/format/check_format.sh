#!/usr/bin/env bash
# The format check passes on a file in the project's format and fails, naming the file, on one
# that is not (a short if on one line, a line over 100 columns, a wrongly indented access
# specifier).
set -euo pipefail
checker="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/kept.cpp" <<'CPP'
class Kept {
  public:
    int Twice(int x) const {
        if (x < 0)
            return 0;
        return 2 * x;
    }
};
CPP
"$checker" "$work/kept.cpp" || { echo "FAIL: a well-formatted file was refused"; exit 1; }

fails() {  # fails NAME CONTENT: the checker must refuse the file and name it
    printf '%s\n' "$2" >"$work/$1"
    if "$checker" "$work/$1" 2>"$work/err"; then
        echo "FAIL: $1 was accepted"
        exit 1
    fi
    grep -q "$1" "$work/err" || { echo "FAIL: the report does not name $1"; cat "$work/err"; exit 1; }
}
fails short_if.cpp 'int F(int x) {
    if (x < 0) return 0;
    return x;
}'
fails long_line.cpp 'int LongestNameOfAll(int firstArgument, int secondArgument, int thirdArgument, int fourthArgument, int fifth);'
fails access.cpp 'class A {
public:
    int x = 0;
};'
echo "format check: passes the kept file, refuses all three misformatted ones"

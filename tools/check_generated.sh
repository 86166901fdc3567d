#!/usr/bin/env bash
# Runs a generator of committed files (the board pictures, the sound cues) into a fresh folder
# and compares each file named, byte for byte, with the committed one; names each file that
# differs or was not written, and the script that writes them again.
#   check_generated.sh COMMITTED REDO NAME... -- GENERATOR [ARGUMENT...]
# The generator runs with its arguments and then the fresh folder.
set -euo pipefail

committed=$1
redo=$2
shift 2
names=()
while [[ $# -gt 0 && $1 != -- ]]; do
    names+=("$1")
    shift
done
[[ $# -gt 1 && ${#names[@]} -gt 0 ]] || { echo "usage: $0 COMMITTED REDO NAME... -- GENERATOR [ARGUMENT...]"; exit 2; }
shift
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT

"$@" "$fresh"

status=0
for name in "${names[@]}"; do
    if [[ ! -f "$fresh/$name" ]]; then
        echo "the generator did not write $name"
        status=1
    elif [[ ! -f "$committed/$name" ]]; then
        echo "$name is not in $committed (write it with $redo)"
        status=1
    elif ! cmp -s "$fresh/$name" "$committed/$name"; then
        echo "$name differs from the committed $committed/$name (write it again with $redo)"
        status=1
    fi
done
[[ $status != 0 ]] || echo "${#names[@]} file(s) as committed in $committed"
exit $status

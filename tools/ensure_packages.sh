#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not installed yet, through
# sudo when not root. Quiet and fast when everything is there.
#
#   ensure_packages.sh [@LIST | PACKAGE]...
#
# @LIST stands for the packages in tools/packages/LIST.txt (one a line, '#' starts a comment).
# With PELUNDA_NO_INSTALL=1 nothing is installed: missing packages are named and the script
# fails (for tests, which must not change the machine).
set -euo pipefail
lists="$(cd "$(dirname "$0")" && pwd)/packages"
wanted=()
for argument in "$@"; do
    if [ "${argument#@}" != "$argument" ]; then
        list="$lists/${argument#@}.txt"
        [ -f "$list" ] || { echo "ensure_packages: no package list $list" >&2; exit 2; }
        while read -r package; do
            [ -n "$package" ] && wanted+=("$package")
        done < <(sed 's/#.*//' "$list")
    else
        wanted+=("$argument")
    fi
done
missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "${PELUNDA_NO_INSTALL:-0}" = 1 ]; then
    echo "ensure_packages: not installed: ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

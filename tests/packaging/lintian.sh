#!/usr/bin/env bash
# lintian finds no error and no warning in the built .deb, and no binary built without one of
# the distribution's hardening flags (those are info tags, shown with --display-info).
# Usage: lintian.sh DIR   (the .deb of deb_build.sh in DIR/out)
set -euo pipefail
debs=("$1"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single .deb in $1/out" >&2; exit 1; }
report="$(lintian --display-info --fail-on none "${debs[0]}" 2>&1)"
echo "$report"
faults="$(grep -E '^(E|W): |^I: [^ ]+ hardening-' <<<"$report" || true)"
if [ -n "$faults" ]; then
    echo "FAIL: lintian reports on $(basename "${debs[0]}"):" >&2
    echo "$faults" >&2
    exit 1
fi
echo "lintian: no error, no warning, no missing hardening flag"

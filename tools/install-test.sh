#!/usr/bin/env bash
# Installs the Pelunda .deb into a fresh minimal Debian root made with debootstrap (Debian 12,
# bookworm, unless --release names another), lets apt pull in what the package depends on,
# starts the program there on a virtual X screen and checks that both its windows appear; then
# removes the root again.
#
#   tools/install-test.sh [--release NAME] [PACKAGE.deb [SCREENSHOT.png]]
#   tools/install-test.sh [--release NAME] --suite
#
# With --suite it checks the tree instead, as a fresh machine of the release meets it: in a fresh
# root with a copy of the tree, the README's two commands, tools/run.sh (which must install and
# build from its package list alone, then say that there is no screen) and PELUNDA_QUICK=1
# tools/test.sh (the rest of the lists, the build with warnings as errors, the plain suite).
#
# Without a package it builds one: for bookworm with tools/package.sh here (in build/package),
# for another release with tools/package.sh in a second fresh root of that release, from a copy
# of this tree (build folders and .git left out), since the package's Depends come from the
# libraries it was built against. Needs root (it asks sudo), network access to the Debian
# mirror named in /etc/apt/sources.list* for bookworm (or Debian's own), and about 600 MB in
# /var/tmp (2 GB more to build in a root). Recommended packages are left out, so the package's
# own Depends must be enough.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$(id -u)" -ne 0 ]; then exec sudo -- "$0" "$@"; fi
"$root/tools/ensure_packages.sh" @install-test

say() { echo "install-test: $*"; }

release=bookworm
if [ "${1:-}" = --release ]; then
    release="${2:?--release needs a name}"
    shift 2
fi
suite=0
if [ "${1:-}" = --suite ]; then
    suite=1
    shift
fi
deb="${1:-}"
screenshot="${2:-}"

# The first Debian mirror that the machine's apt sources name for bookworm, in either format.
mirror() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk '$1 == "deb" { sub(/\[[^]]*\] */, ""); if ($3 == "bookworm") { print $2; exit } }' \
            "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             { uris = ""; suites = ""
               for (i = 1; i <= NF; i++) {
                   if ($i ~ /^URIs:/) { uris = $i; sub(/^URIs: */, "", uris) }
                   if ($i ~ /^Suites:/) { suites = " " $i " " }
               }
               if (suites ~ / bookworm / && uris != "") {
                   split(uris, u, " "); print u[1]; exit } }' \
            "$file"
    done
}
# sed reads all of it: head would leave the next awk writing into a closed pipe.
mirror_url="$(mirror | sed -n 1p)"
mirror_url="${mirror_url:-http://deb.debian.org/debian}"
say "release $release, mirror $mirror_url"

# A release other than bookworm is fetched from Debian's own mirror.
[ "$release" = bookworm ] || mirror_url=http://deb.debian.org/debian

chroot_dir="$(mktemp -d /var/tmp/pelunda-install-test.XXXXXX)"
build_dir=""
xvfb_pid=""
app_pid=""
work="$(mktemp -d)"
# unmount_and_remove ROOT: its mounts undone; the root removed only when nothing of the host is
# mounted inside it any more.
unmount_and_remove() {
    local mount_point pid
    # What the suite left running there (session buses, a compositor's session) goes first.
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$1" ] && kill -9 "${pid#/proc/}" 2>/dev/null || true
    done
    sleep 0.5
    for mount_point in "$1/tmp/.X11-unix" "$1/proc" "$1/sys" "$1/dev"; do
        if mountpoint -q "$mount_point"; then umount -R "$mount_point" || umount -R -l "$mount_point"; fi
    done
    if findmnt -rn -o TARGET | grep -q "^$1/"; then
        say "left $1 in place: something is still mounted in it"
    else
        rm -rf "$1"
    fi
}
teardown() {
    local pid
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    unmount_and_remove "$chroot_dir"
    [ -z "$build_dir" ] || unmount_and_remove "$build_dir"
    rm -rf "$work"
}
trap teardown EXIT

# new_root DIR: a minimal root of the release, with /proc and the machine's name servers.
new_root() {
    say "debootstrap $release (minbase) into $1"
    debootstrap --variant=minbase "$release" "$1" "$mirror_url" >"$work/debootstrap.log" 2>&1 ||
        { tail -n 30 "$work/debootstrap.log"; exit 1; }
    # mktemp's folder is its root: open to every user, as a root folder is (sway runs as nobody).
    chmod 755 "$1"
    mount -t proc proc "$1/proc"
    cp /etc/resolv.conf "$1/etc/resolv.conf"
}
# in_dir ROOT COMMAND...: the command in the root, with a plain environment.
in_dir() {
    local dir="$1"
    shift
    chroot "$dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
in_root() { in_dir "$chroot_dir" "$@"; }

if [ "$suite" = 1 ]; then
    new_root "$chroot_dir"
    # The suite's windows, browsers and sound server want the machine's devices and /sys.
    mount --rbind /dev "$chroot_dir/dev" && mount --make-rslave "$chroot_dir/dev"
    mount --rbind /sys "$chroot_dir/sys" && mount --make-rslave "$chroot_dir/sys"
    mkdir -p "$chroot_dir/src"
    tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$chroot_dir/src" -xf -
    in_root apt-get update -qq
    say "tools/run.sh in the fresh $release root, without a screen"
    began=$(date +%s)
    run_status=0
    in_root /src/tools/run.sh >"$work/run.log" 2>&1 || run_status=$?
    tail -n 3 "$work/run.log" | sed 's/^/  /'
    [ "$run_status" = 2 ] && grep -q "нет экрана" "$work/run.log" ||
        { say "FAIL: tools/run.sh ended with status $run_status"; tail -n 30 "$work/run.log"; exit 1; }
    say "tools/run.sh: installed, built, status 2 without a screen, $(( $(date +%s) - began )) s"
    say "PELUNDA_QUICK=1 tools/test.sh in the same root"
    began=$(date +%s)
    test_status=0
    in_root /usr/bin/env OMP_NUM_THREADS="${OMP_NUM_THREADS:-}" PELUNDA_QUICK=1 \
        /src/tools/test.sh >"$work/test.log" 2>&1 || test_status=$?
    mkdir -p "$root/build"
    cp "$work/test.log" "$root/build/suite-$release.log"
    grep -E 'tests passed|^Total Test time|^== |^plain suite:' "$work/test.log" | sed 's/^/  /'
    say "tools/test.sh: status $test_status, $(( $(date +%s) - began )) s; its log in build/suite-$release.log"
    [ "$test_status" = 0 ] || exit "$test_status"
    # With the suite's packages in, the README's way of giving the program a virtual screen.
    say "xvfb-run -a tools/run.sh in the same root"
    in_root xvfb-run -a bash -c 'set -u
        /src/tools/run.sh >/tmp/run.out 2>&1 & app=$!
        shown=0
        for _ in $(seq 150); do
            xdotool search --name "^Пелунда — пульт ведущего\$" >/dev/null &&
                xdotool search --name "^Пелунда — игровое поле\$" >/dev/null && shown=1 && break
            sleep 0.2
        done
        xdotool search --name "^Пелунда — " getwindowname %@ | sed "s/^/  window: /"
        kill -0 $app && kill $app && [ "$shown" = 1 ]' ||
        { say "FAIL: not both windows under xvfb-run"; exit 1; }
    say "PASS: the README's commands set up and pass in a fresh $release root"
    exit 0
fi

if [ -z "$deb" ] && [ "$release" = bookworm ]; then
    deb="$("$root/tools/package.sh")"
elif [ -z "$deb" ]; then
    build_dir="$(mktemp -d /var/tmp/pelunda-build-root.XXXXXX)"
    new_root "$build_dir"
    mkdir -p "$build_dir/src"
    tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$build_dir/src" -xf -
    say "tools/package.sh in the $release root"
    in_dir "$build_dir" apt-get update -qq >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; exit 1; }
    in_dir "$build_dir" /src/tools/package.sh /tmp/package >>"$work/build.log" 2>&1 ||
        { tail -n 30 "$work/build.log"; exit 1; }
    mkdir -p "$root/build/package-$release"
    cp "$build_dir"/tmp/package/pelunda_*.deb "$root/build/package-$release/"
    deb="$(ls "$root/build/package-$release"/pelunda_*.deb | head -n1)"
    unmount_and_remove "$build_dir"
    build_dir=""
fi
deb="$(realpath "$deb")"
say "package $deb"

new_root "$chroot_dir"

cp "$deb" "$chroot_dir/tmp/pelunda.deb"
say "apt-get install ./pelunda.deb"
in_root apt-get update -qq >"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log"; exit 1; }
in_root apt-get install -y --no-install-recommends /tmp/pelunda.deb >"$work/apt.log" 2>&1 ||
    { tail -n 30 "$work/apt.log"; exit 1; }
grep -E '^(Setting up|Unpacking) pelunda|newly installed' "$work/apt.log" | sed 's/^/  /'
say "installed: $(in_root dpkg-query -W -f='${Package} ${Version}' pelunda), Qt $(in_root dpkg-query -W -f='${Version}' libqt6core6t64 libqt6core6 2>/dev/null | head -c 40)"
id=io.github.pelunda.pelunda
for file in usr/bin/pelunda usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/man/man1/pelunda.1.gz usr/share/man/ru/man1/pelunda.1.gz \
    usr/share/doc/pelunda/copyright usr/share/doc/pelunda/changelog.gz
do
    [ -f "$chroot_dir/$file" ] || { say "FAIL: /$file is not installed"; exit 1; }
done

# The host's Xvfb; the program in the root reaches it through the bound socket folder.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=":$(cat "$work/display")"
mkdir -p "$chroot_dir/tmp/.X11-unix"
mount --bind -o ro /tmp/.X11-unix "$chroot_dir/tmp/.X11-unix"

say "starting pelunda on $display"
chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 \
    DISPLAY="$display" XDG_RUNTIME_DIR=/tmp /usr/bin/pelunda >"$work/app.log" 2>&1 &
app_pid=$!

found() { DISPLAY="$display" xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true; }
control="" board=""
for _ in $(seq 200); do
    control="$(found "Пелунда — пульт ведущего")"
    board="$(found "Пелунда — игровое поле")"
    [ -n "$control" ] && [ -n "$board" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
sleep 1
if [ -n "$screenshot" ] && command -v import >/dev/null; then
    DISPLAY="$display" import -window root "$screenshot" && say "screenshot $screenshot"
fi
if [ -z "$control" ] || [ -z "$board" ] || ! kill -0 "$app_pid" 2>/dev/null; then
    say "FAIL: windows control='$control' board='$board'; the program said:"
    sed 's/^/  /' "$work/app.log"
    exit 1
fi
say "control window $control: $(DISPLAY="$display" xdotool getwindowgeometry "$control" |
    tail -n1 | sed 's/^ *//')"
say "board window $board: $(DISPLAY="$display" xdotool getwindowgeometry "$board" |
    tail -n1 | sed 's/^ *//')"
say "PASS: the installed program shows both windows"

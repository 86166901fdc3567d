#!/usr/bin/env bash
# Every external command that a script of the repository runs, itself or through the tests and
# tools it runs, comes from a Debian package that the script installs before it starts: one of
# the lists it hands to tools/ensure_packages.sh (tools/packages/*.txt), a package those depend
# on, or one that every Debian system has (Essential or Priority "required", which debootstrap's
# minbase variant installs). A command's package is found with dpkg -S on the command's path.
# Then the checker is checked: with a package taken out of a copy of the lists it must fail and
# name that package.
# Usage: package_lists.sh SOURCE_DIR
set -euo pipefail
source_dir="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$source_dir"

# The commands looked for: words of shell and CMake code, quoted names in C++ (a QProcess's
# program). Add one here when a script or test starts calling it.
readonly commands=(
    Xvfb xvfb-run Xorg xauth openbox metacity xfwm4 dbus-run-session xdotool wmctrl xwininfo xprop
    xrandr xdpyinfo
    mutter kwin_wayland sway swaymsg wtype grim dbus-daemon runuser
    import compare identify
    desktop-file-validate appstreamcli lintian man lexgrog
    dpkg-deb dpkg-buildflags dpkg-shlibdeps dpkg-parsechangelog
    cmake cpack ctest make g++ clang++ gzip zcat
    git debootstrap rsvg-convert sqlite3 pactl paplay pulseaudio taskset markdown_py
    zbarimg chromium chromedriver
    awk sed grep od md5sum findmnt mountpoint chroot prlimit
)
# Commands that a command runs without our files naming them: "COMMAND: RUNS...".
readonly implied=(
    "cpack: file dpkg-shlibdeps readelf strip"
    "cmake: make g++"
    "man: nroff"
)
# Each script that installs packages, the files and folders whose commands it runs (the
# script itself among them), and whether every command must be installed on this machine:
# "strict" for the scripts whose packages tools/test.sh installs too, so that a command
# missing here is a fault; otherwise such a command is only noted. A script that another one
# runs and that installs its own packages (tools/package.sh) is an entry of its own; only
# tools/test.sh, whose tests run it with PELUNDA_NO_INSTALL=1, must bring in its packages.
readonly entries=(
    "tools/test.sh strict tools/test.sh .ci tests tools/tests tools/check_generated.sh
        tools/check_translations.py tools/package.sh cmake-files"
    "tools/run.sh strict tools/run.sh"
    "tools/bench.sh strict tools/bench.sh bench"
    "tools/package.sh strict tools/package.sh packaging/CMakeLists.txt"
    "tools/screenshots.sh strict tools/screenshots.sh"
    "tools/editor_screenshots.sh strict tools/editor_screenshots.sh"
    "tools/draw_boards.sh strict tools/draw_boards.sh"
    "tools/make_sounds.sh strict tools/make_sounds.sh"
    "tools/update_translations.sh strict tools/update_translations.sh"
    "tools/update_key_tables.sh strict tools/update_key_tables.sh tools/keytables"
    "tools/install-test.sh noted tools/install-test.sh"
    "packaging/render_icons.sh noted packaging/render_icons.sh"
)

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# corpus PLACES...: the code of the given files and folders, comments left out (a '#' at the
# start or after a blank; '//' in C++), each line as "FILE:LINE:TEXT"; shell and CMake code in
# $work/corpus.sh, C++ in $work/corpus.cpp. Text files only: grep -I leaves out binary ones
# such as the fuzzer's seeds. This checker is left out too: its lists name commands it never runs.
corpus() {
    : >"$work/corpus.sh"
    : >"$work/corpus.cpp"
    local file
    while read -r file; do
        case "$file" in
        *.cpp | *.h) sed -E 's|^[[:space:]]*//.*||' "$file" | grep -n '' |
            sed "s|^|$file:|" >>"$work/corpus.cpp" ;;
        *) sed -E -e 's/^[[:space:]]*#.*//' -e 's/[[:space:]]#.*//' "$file" | grep -n '' |
            sed "s|^|$file:|" >>"$work/corpus.sh" ;;
        esac
    done < <(for place in "$@"; do
        if [ "$place" = cmake-files ]; then
            find . -path ./build -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print
        elif [ -d "$place" ]; then
            find "$place" -type f
        elif [ -f "$place" ]; then
            echo "$place"
        fi
    done | sed 's|^\./||' | grep -vxF "tests/packaging/package_lists.sh" | sort -u |
        xargs -r grep -Il '' 2>/dev/null || true)
}

# first_use COMMAND: "FILE:LINE" of the first call of COMMAND in the corpus.
first_use() {
    local quoted hit
    quoted="$(printf '%s' "$1" | sed 's/[.+]/\\&/g')"
    hit="$(grep -hE -m1 -- "^[^:]*:[0-9]+:(.*[^[:alnum:]_./\$\{-])?$quoted([^[:alnum:]_./-]|\$)" \
        "$work/corpus.sh")" ||
        hit="$(grep -hE -m1 -- "^[^:]*:[0-9]+:.*\"$quoted[\" ]" "$work/corpus.cpp")" || return 1
    cut -d: -f1,2 <<<"$hit"
}

# The package that owns a path: dpkg -S on it, on its /usr-merged twin, then on what a symbolic
# link points to (the alternatives system's links belong to no package).
declare -A owner_cache=()
owner_of() {
    local path="$1" tries=0 owner
    while [ "$tries" -lt 8 ]; do
        for candidate in "$path" "${path#/usr}" "/usr$path"; do
            owner="$(dpkg -S "$candidate" 2>/dev/null | grep -v '^diversion' | head -n1 |
                sed 's/: .*//; s/, .*//; s/:[a-z0-9]*$//')" || true
            if [ -n "$owner" ]; then
                echo "$owner"
                return 0
            fi
        done
        [ -L "$path" ] || break
        path="$(readlink -f "$path")"
        tries=$((tries + 1))
    done
    return 1
}
# command_owner COMMAND: sets $owner to the command's package, "-" when the command is not
# installed, "?" when no package owns it (remembered: dpkg -S is slow).
command_owner() {
    local command="$1"
    if [ -z "${owner_cache[$command]+set}" ]; then
        local path
        path="$(command -v "$command" 2>/dev/null || true)"
        if [ -z "$path" ] || [ "${path#/}" = "$path" ]; then
            owner_cache[$command]="-"
        else
            owner_cache[$command]="$(owner_of "$path" || echo "?")"
        fi
    fi
    owner="${owner_cache[$command]}"
}

# Installed packages that every Debian system has.
base_packages() {
    dpkg-query -W -f='${Package} ${Essential} ${Priority}\n' |
        awk '$2 == "yes" || $3 == "required" { print $1 }'
}

# The packages given on stdin and every installed package they depend on (Depends and
# Pre-Depends, through virtual packages too), one a line.
with_dependencies() {
    local roots
    roots="$(tr '\n' ' ')"
    dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Provides}\t${Depends}, ${Pre-Depends}\n' |
        awk -F'\t' -v roots="$roots" '
            function names(text, out,    parts, n, i, name) {
                n = split(text, parts, /[,|]/)
                for (i = 1; i <= n; i++) {
                    name = parts[i]
                    sub(/\(.*/, "", name); gsub(/[[:space:]]/, "", name); sub(/:.*/, "", name)
                    if (name != "") out[name] = 1
                }
            }
            $1 ~ /^ii/ {
                installed[$2] = 1
                depends[$2] = $4
                split("", provided); names($3, provided)
                for (v in provided) provider[v] = provider[v] " " $2
            }
            END {
                n = split(roots, queue, " ")
                for (i = 1; i <= n; i++) seen[queue[i]] = 1
                for (i = 1; i <= n; i++) {
                    split("", next_names); names(depends[queue[i]], next_names)
                    for (name in next_names) {
                        split(installed[name] ? name : provider[name], found, " ")
                        for (j in found) if (!(found[j] in seen)) {
                            seen[found[j]] = 1; queue[++n] = found[j]
                        }
                    }
                }
                for (p in seen) print p
            }'
}

# Prints the package lists and package names that SCRIPT hands to ensure_packages.sh.
installed_by() {
    sed -e ':a' -e '/\\$/N; s/\\\n//; ta' "$1" | grep -E 'ensure_packages\.sh' |
        sed -E 's/.*ensure_packages\.sh"?//; s/[;|&)#].*//' | tr ' ' '\n' |
        grep -vE '^$|^[-$"]' || true
}

# check_entry SCRIPT MODE LISTS_DIR PLACES...: fails for each command of PLACES whose package
# SCRIPT does not install; prints what it found.
check_entry() {
    local script="$1" mode="$2" lists_dir="$3"
    shift 3
    local requested packages=() lists=()
    while read -r requested; do
        if [ "${requested#@}" != "$requested" ]; then
            local list="$lists_dir/${requested#@}.txt"
            [ -f "$list" ] || { fail "$script asks for the list $list, which does not exist"; continue; }
            lists+=("$list")
            while read -r package; do
                [ -n "$package" ] && packages+=("$package")
            done < <(sed 's/#.*//' "$list")
        else
            packages+=("$requested")
        fi
    done < <(installed_by "$script")
    [ ${#packages[@]} -gt 0 ] || { fail "$script installs no packages"; return; }
    local available
    available="$( { printf '%s\n' "${packages[@]}"; base_packages; } | with_dependencies | sort -u)"
    local to="the packages it names"
    [ ${#lists[@]} -gt 0 ] && to="one of ${lists[*]#"$lists_dir/"}"

    corpus "$@"
    local command used wanted=()
    for command in "${commands[@]}"; do
        used="$(first_use "$command")" || continue
        wanted+=("$command@$used")
        local entry
        for entry in "${implied[@]}"; do
            if [ "${entry%%:*}" = "$command" ]; then
                for run in ${entry#*:}; do wanted+=("$run@$used (through $command)"); done
            fi
        done
    done
    local item owner
    for item in "${wanted[@]}"; do
        command="${item%%@*}"
        used="${item#*@}"
        command_owner "$command"
        if [ "$owner" = "-" ]; then
            if [ "$mode" = strict ]; then
                fail "$script runs $command ($used), which is not installed here, so no list" \
                    "brings it in"
            else
                echo "note: $script runs $command ($used), not installed here: not checked"
            fi
        elif [ "$owner" = "?" ]; then
            fail "$script runs $command ($used), which belongs to no Debian package"
        elif grep -qxF "$owner" <<<"$available"; then
            echo "ok: $script runs $command ($used), from $owner"
        else
            fail "$script runs $command ($used) from package $owner, which $script does not" \
                "install: add $owner to $to"
        fi
    done
}

# Every script that installs packages is in the table above.
for script in $(grep -rlE 'ensure_packages\.sh' --include='*.sh' tools packaging bench .ci |
    grep -v '^tools/ensure_packages\.sh$' | sort); do
    # A here-string, not a pipe: grep -q stops reading at its match, and with pipefail the
    # writer's SIGPIPE would fail the check now and then.
    grep -q "^$script " <<<"$(printf '%s\n' "${entries[@]}")" ||
        fail "$script installs packages but is not in the table of $0"
done

for entry in "${entries[@]}"; do
    read -r -a words <<<"$(tr '\n' ' ' <<<"$entry")"
    check_entry "${words[0]}" "${words[1]}" tools/packages "${words[@]:2}"
done >"$work/report" 2>&1 || true
read -r -a first_entry <<<"$(tr '\n' ' ' <<<"${entries[0]}")"
sed 's/^/  /' "$work/report"

# The checker itself: with a package removed from a copy of the lists, tools/test.sh's check
# fails and names it.
self_check() {  # self_check PACKAGE
    local package="$1" copy="$work/lists-without-$1"
    cp -r tools/packages "$copy"
    grep -rlxF "$package" "$copy" | xargs -r sed -i "/^$package\$/d"
    local report
    report="$(check_entry "${first_entry[0]}" strict "$copy" "${first_entry[@]:2}")"
    if grep -q "^FAIL: .* from package $package," <<<"$report"; then
        echo "self-check: without $package in the lists the check fails and names it"
    else
        fail "self-check: with $package taken out of the lists the check did not name it"
        sed 's/^/  /' <<<"$report"
    fi
}
for package in desktop-file-utils xdotool openbox lintian; do
    self_check "$package"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"

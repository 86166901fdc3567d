#!/usr/bin/env bash
# Builds everything with warnings as errors (installing what it needs on first use) and runs
# every test; ends with ctest's summary and fails when any test fails. First the suite under
# AddressSanitizer with UndefinedBehaviorSanitizer, the start and rules-view tests under
# ThreadSanitizer and the description fuzzer for a minute, then the plain suite. Each pass keeps
# its own build folder under build/, so later runs rebuild only what changed. PELUNDA_QUICK=1
# runs the plain pass alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/ensure_packages.sh" @run @package @test
jobs="$(nproc)"
supp="$root/tests/sanitizers"
status=0

# configure_and_build NAME [--target T] CMAKE-OPTIONS...: configures build/NAME once with the
# options, then builds it (all of it, or target T).
configure_and_build() {
    local dir="$root/build/$1" target=()
    shift
    if [ "${1:-}" = --target ]; then
        target=(--target "$2")
        shift 2
    fi
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    fi
    cmake --build "$dir" -j"$jobs" "${target[@]}" -- --no-print-directory
}

elapsed() { echo "== $1: $(( $(date +%s) - $2 )) s"; }

if [ "${PELUNDA_QUICK:-0}" != 1 ]; then

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; fewer random games.
began=$(date +%s)
configure_and_build asan -DPELUNDA_WERROR=ON -DPELUNDA_SANITIZE=address -DPELUNDA_BUILD_TOOLS=OFF
(cd "$root/build/asan" &&
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" \
    LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1" \
    PELUNDA_GAMES=20 ctest --output-on-failure -j"$jobs" --timeout 900 -E '^(packaging|windows)\.') || status=1
elapsed "AddressSanitizer + UndefinedBehaviorSanitizer" "$began"

# The start (which hands the first frame to the worker thread) and the rules view under
# ThreadSanitizer.
began=$(date +%s)
configure_and_build tsan -DPELUNDA_WERROR=ON -DPELUNDA_SANITIZE=thread -DPELUNDA_BUILD_TOOLS=OFF
for run in "host_tests StartTest.*:*StartBoardTest.*:*StartStateTest.*:RulesViewTest.*" \
    "app_tests Windows.*"; do
    read -r binary filter <<<"$run"
    TSAN_OPTIONS="suppressions=$supp/tsan.supp:halt_on_error=1:second_deadlock_stack=1" \
        QT_QPA_PLATFORM=offscreen "$root/build/tsan/tests/$binary" --gtest_filter="$filter" \
        --gtest_brief=1 || status=1
done
elapsed "ThreadSanitizer" "$began"

# The description fuzzer (clang's libFuzzer) for a minute.
began=$(date +%s)
configure_and_build fuzz --target description_fuzzer -DCMAKE_CXX_COMPILER=clang++ \
    -DPELUNDA_FUZZ=ON -DPELUNDA_BUILD_TOOLS=OFF
(cd "$root/build/fuzz" && ctest --output-on-failure -R '^fuzz\.' --timeout 600) || status=1
elapsed "fuzzing" "$began"
fi

# The plain suite comes last, so the run ends with its summary.
configure_and_build test -DPELUNDA_WERROR=ON
(cd "$root/build/test" && ctest --output-on-failure -j"$jobs" --timeout 600) || status=1
exit "$status"

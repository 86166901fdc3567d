#!/usr/bin/env bash
# Builds everything with warnings as errors (installing what it needs on first use) and runs
# every test; ends with ctest's summary (then, if anything failed, a line for each failed pass)
# and fails when any test fails. First the suite under AddressSanitizer with
# UndefinedBehaviorSanitizer, the start and rules-view tests under ThreadSanitizer and the
# fuzzers (the board description, the remote's messages, the boards shared as one file a minute
# each, what arrives on the remote's port half a minute), then the plain suite.
# Before it builds anything it checks that every C++ file keeps the project's clang-format. Each
# pass keeps its own build folder under build/, so later runs rebuild only what changed.
# PELUNDA_QUICK=1 runs the plain pass alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/ensure_packages.sh" @run @package @test
jobs="$(nproc)"
supp="$root/tests/sanitizers"
status=0
failed=()   # one line for each pass that failed, repeated after the last summary

# failed_ctest PASS DIR: notes that the ctest run in DIR failed, with the names of its failed tests.
failed_ctest() {
    status=1
    local names
    names="$(cut -d: -f2 "$2/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | tr '\n' ' ' || true)"
    failed+=("$1: ${names:-see its output above}")
}

# Every C++ file in the project's format, before anything is built.
"$root/tools/check_format.sh" || { echo "Formatting differs: run clang-format -i on the files above." >&2; exit 1; }

# configure_and_build NAME [--target "T..."] CMAKE-OPTIONS...: configures build/NAME once with
# the options, then builds it (all of it, or the targets named).
configure_and_build() {
    local dir="$root/build/$1" target=()
    shift
    if [ "${1:-}" = --target ]; then
        read -ra names <<<"$2"
        target=(--target "${names[@]}")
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
    PELUNDA_GAMES=20 ctest --output-on-failure -j"$jobs" --timeout 900 -E '^(packaging|windows)\.') ||
    failed_ctest "AddressSanitizer + UndefinedBehaviorSanitizer" "$root/build/asan"
elapsed "AddressSanitizer + UndefinedBehaviorSanitizer" "$began"

# The start (which hands the first frame to the worker thread), the rules view and the results
# history (written on a thread of its own) under ThreadSanitizer.
began=$(date +%s)
tsan_runs=("host_tests StartTest.*:*StartBoardTest.*:*StartStateTest.*:RulesViewTest.*"
    "app_tests Windows.*" "history_tests *")
# Only the test binaries that run here are built: on two cores the rest would take minutes.
configure_and_build tsan --target "$(for run in "${tsan_runs[@]}"; do printf "%s " "${run%% *}"; done)" \
    -DPELUNDA_WERROR=ON -DPELUNDA_SANITIZE=thread -DPELUNDA_BUILD_TOOLS=OFF
for run in "${tsan_runs[@]}"; do
    read -r binary filter <<<"$run"
    log="$root/build/tsan/$binary.log"
    if ! TSAN_OPTIONS="suppressions=$supp/tsan.supp:halt_on_error=1:second_deadlock_stack=1" \
        QT_QPA_PLATFORM=offscreen "$root/build/tsan/tests/$binary" --gtest_filter="$filter" \
        --gtest_brief=1 2>&1 | tee "$log"; then
        status=1
        # The first report's opening lines, or the failed tests, name what went wrong.
        failed+=("ThreadSanitizer, $binary: $(grep -m1 -A12 -E '^(WARNING|ERROR|SUMMARY): ThreadSanitizer' "$log" ||
            grep -m8 -E '^\[  FAILED  \]' "$log" || echo "see its output above")")
    fi
done
elapsed "ThreadSanitizer" "$began"

# The fuzzers (clang's libFuzzer) of the board description, the remote's messages and the boards
# shared as one file, a minute each, and of the remote's requests and frames, half a minute.
began=$(date +%s)
configure_and_build fuzz --target "description_fuzzer remote_message_fuzzer board_package_fuzzer remote_wire_fuzzer" -DCMAKE_CXX_COMPILER=clang++ \
    -DPELUNDA_FUZZ=ON -DPELUNDA_BUILD_TOOLS=OFF
(cd "$root/build/fuzz" && ctest --output-on-failure -R '^fuzz\.' --timeout 600) ||
    failed_ctest "fuzzing (what it found is in build/fuzz/tests/fuzz)" "$root/build/fuzz"
elapsed "fuzzing" "$began"
fi

# The plain suite comes last, so the run ends with its summary.
configure_and_build test -DPELUNDA_WERROR=ON
(cd "$root/build/test" && ctest --output-on-failure -j"$jobs" --timeout 600) ||
    failed_ctest "plain suite" "$root/build/test"
if [ "${#failed[@]}" -gt 0 ]; then
    echo "== failed passes:"
    printf '%s\n' "${failed[@]}"
fi
exit "$status"

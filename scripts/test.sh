#!/usr/bin/env bash
# Set up, build everything and run every test on Qt's offscreen platform; then the same tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and a minute of fuzzing.
#   CORVANDA_QUICK=1 scripts/test.sh   skips the sanitizer build and the fuzzing
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build and tests"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANDA_TESTS=ON >/dev/null
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$jobs"

[ "${CORVANDA_QUICK:-0}" = 1 ] && exit 0

echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANDA_TESTS=ON \
  -DCORVANDA_BENCH=OFF -DCORVANDA_SANITIZE=ON >/dev/null
cmake --build build/sanitize
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

echo "== fuzzing the settings store for a minute"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANDA_UI=OFF -DCORVANDA_TESTS=OFF -DCORVANDA_BENCH=OFF -DCORVANDA_FUZZ=ON >/dev/null
cmake --build build/fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
if ! build/fuzz/tests/fuzz/settings_fuzzer -max_total_time=60 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "$corpus" tests/fuzz/corpus >build/fuzz/last-run.log 2>&1; then
  tail -n 40 build/fuzz/last-run.log
  exit 1
fi
grep -E 'DONE|number_of_executed_units' build/fuzz/last-run.log

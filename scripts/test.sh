#!/usr/bin/env bash
# Set up, build everything with GCC and run every test on Qt's offscreen platform; then the same
# tests again built with clang 14 under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# engine's tests without Qt beside a minute of fuzzing (clang 14 too). Each stage prints a line;
# its whole output is in build/logs.
#   CORVANDA_QUICK=1 scripts/test.sh   skips the sanitizer build and the fuzzing
#   CORVANDA_JOBS=N                     compile and test jobs (default: every processor)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") ;;
  -h|--help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;;
  *) echo "test.sh: takes no arguments, not $1 (CORVANDA_QUICK and CORVANDA_JOBS choose what it runs)" >&2; exit 2 ;;
esac
start=$SECONDS
scripts/setup.sh test
source scripts/stage.sh
export QT_QPA_PLATFORM=offscreen
jobs=${CORVANDA_JOBS:-$(nproc)}

stage "configuring with GCC (build/test)" test-configure.log cmake --preset test
stage "building everything" test-build.log cmake --build --preset test -j "$jobs"
run_tests "running every test" test-ctest.log --preset test -j "$jobs"

if [ "${CORVANDA_QUICK:-0}" != 1 ]; then
  stage "configuring with clang 14 and sanitizers" sanitize-configure.log cmake --preset sanitize
  stage "building the tests under ASan and UBSan" sanitize-build.log cmake --build --preset sanitize -j "$jobs"
  run_tests "running them under ASan and UBSan" sanitize-ctest.log --preset sanitize -j "$jobs"

  stage "configuring without Qt, clang 14 (build/fuzz)" fuzz-configure.log cmake --preset fuzz
  stage "building the engine's tests and the fuzzer" fuzz-build.log cmake --build --preset fuzz -j "$jobs"
  run_tests "running the engine's tests without Qt" fuzz-ctest.log --preset fuzz -j "$jobs"
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
  stage "fuzzing the settings store for a minute" fuzz-run.log \
    build/fuzz/tests/fuzz/settings_fuzzer -max_total_time=60 -print_final_stats=1 \
      -artifact_prefix=build/fuzz/ "$corpus" tests/fuzz/corpus
  sed -n 's/^stat::number_of_executed_units: */    inputs run: /p' "$logs/fuzz-run.log"
fi
echo "every stage passed in $((SECONDS - start)) s"

# Sourced by the set-up scripts: one line per stage, the stage's whole output in a log.
logs=build/logs
mkdir -p "$logs"

# stage TITLE LOG COMMAND...: runs COMMAND with its output in build/logs/LOG; prints the title and
# the time taken, or, when it fails, the end of the log (unless STAGE_SHOWS_END=0), and returns
# its status.
stage() {
  local title=$1 log=$logs/$2 start=$SECONDS status=0
  shift 2
  "$@" >"$log" 2>&1 || status=$?
  if [ $status -eq 0 ]; then
    printf '%-52s ok, %3d s\n' "$title" $((SECONDS - start))
  else
    if [ "${STAGE_SHOWS_END:-1}" = 1 ]; then
      printf '%-52s FAILED (status %d); the end of %s:\n' "$title" $status "$log"
      tail -n 40 "$log"
    else
      printf '%-52s FAILED (status %d); whole output in %s\n' "$title" $status "$log"
    fi
  fi
  return $status
}

# run_tests TITLE LOG CTEST-ARGS...: a ctest stage (--preset NAME or --test-dir DIR among the
# arguments) followed by ctest's own count of passed tests; when some fail, what each of them
# said, from its first failed assertion.
run_tests() {
  local title=$1 log=$2 status=0 dir="" previous=""
  shift 2
  for arg in "$@"; do
    case $previous in --preset) dir=build/$arg ;; --test-dir) dir=$arg ;; esac
    previous=$arg
  done
  local results=$dir/Testing/Temporary
  rm -f "$results/LastTestsFailed.log"
  STAGE_SHOWS_END=0 stage "$title" "$log" ctest "$@" || status=$?
  grep -E '^[0-9]+% tests passed' "$logs/$log" | sed 's/^/    /' || true
  if [ $status -ne 0 ]; then
    if [ -s "$results/LastTestsFailed.log" ]; then
      awk -f scripts/failed_tests.awk "$results/LastTestsFailed.log" "$results/LastTest.log"
    else
      tail -n 40 "$logs/$log"
    fi
  fi
  return $status
}

# Sourced by the set-up scripts: one line per stage, the stage's whole output in a log.
logs=build/logs
mkdir -p "$logs"

# stage TITLE LOG COMMAND...: runs COMMAND with its output in build/logs/LOG; prints the title and
# the time taken, or, when it fails, the end of the log, and returns its status.
stage() {
  local title=$1 log=$logs/$2 start=$SECONDS status=0
  shift 2
  "$@" >"$log" 2>&1 || status=$?
  if [ $status -eq 0 ]; then
    printf '%-52s ok, %3d s\n' "$title" $((SECONDS - start))
  else
    printf '%-52s FAILED (status %d); the end of %s:\n' "$title" $status "$log"
    tail -n 40 "$log"
  fi
  return $status
}

# run_tests TITLE LOG CTEST-ARGS...: a ctest stage followed by ctest's own count of passed tests.
run_tests() {
  local title=$1 log=$2
  shift 2
  stage "$title" "$log" ctest "$@"
  grep -E '^[0-9]+% tests passed' "$logs/$log" | sed 's/^/    /'
}

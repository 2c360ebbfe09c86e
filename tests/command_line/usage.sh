#!/usr/bin/env bash
# Every program answers --help and -h with its usage on stdout and status 0, and refuses what it
# does not know with a sentence naming it, then its usage, on stderr and status 2.
#   usage.sh PROGRAM...   the programs of this build; an empty word (a program not built) is skipped
set -uo pipefail
set -f  # the arguments of a case are split into words, never expanded as file names
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
no_display="-u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$scratch"

# program (* for every one) | arguments | environment besides LANG=C and the offscreen platform |
# status | stream | texts expected in it, separated by ';'
cases=(
  "*|--help||0|out|usage:"
  "*|-h||0|out|usage:"
  "*|--no-such-option||2|err|'--no-such-option';usage:"
  "tournament|--pairs many||2|err|--pairs takes a whole number;usage:"
  "tournament|--pairings expert-hard,hard-best||2|err|--pairings takes"
  "coach|--pairing hard||2|err|--pairing takes"
  "soak|--seed 3 --hands||2|err|--hands needs a value"
  "record_result|settings.ini||2|err|missing <outcome>"
  "make_icons|||2|err|missing <folder>"
  "contact_sheet|one.png two.png||2|err|unexpected argument 'two.png'"
  # One folder at most: the word too many is refused before any display is looked for.
  "screenshots|one two|-u DISPLAY|2|err|unexpected argument 'two'"
  # The game answers --help where it could not open a window, in the system's language.
  "corvanda|--help|$no_display|0|out|usage:"
  "corvanda|-h|LANG=es_ES.UTF-8|0|out|uso:"
  # Qt takes its own options, those of its X11 platform included, and leaves the rest refused.
  "corvanda|-style fusion -display :9 -reverse --frobnicate||2|err|unknown argument '--frobnicate';usage:"
  "corvanda|leftover|LANG=es_ES.UTF-8|2|err|argumento desconocido «leftover»;uso:"
)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

run_case() {  # path, arguments, environment, status, stream, texts
  local path=$1 args=$2 environment=$3 status=$4 stream=$5 texts=$6 out err rc=0 needle
  out=$(cd "$scratch" && env -u LC_ALL -u LC_MESSAGES LANG=C QT_QPA_PLATFORM=offscreen \
        env $environment "$path" $args 2>"$scratch/stderr" </dev/null) || rc=$?
  err=$(<"$scratch/stderr")
  local name="${path##*/} ${args:-(nothing)}${environment:+ with $environment}"
  [ "$rc" -eq "$status" ] || fail "$name: status $rc, expected $status; stdout: $out; stderr: $err"
  local text=$out; [ "$stream" = err ] && text=$err
  IFS=';' read -ra needles <<<"$texts"
  for needle in "${needles[@]}"; do
    grep -qF -- "$needle" <<<"$text" || fail "$name: expected \"$needle\" on std$stream: $text"
  done
}

for c in "${cases[@]}"; do
  IFS='|' read -r program args environment status stream texts <<<"$c"
  for path in "$@"; do
    [ -n "$path" ] || continue
    [ "$program" = "*" ] || [ "$program" = "${path##*/}" ] || continue
    run_case "$path" "$args" "$environment" "$status" "$stream" "$texts"
  done
done
[ $failures -eq 0 ] && echo "all cases passed for: $(for p in "$@"; do [ -n "$p" ] && printf '%s ' "${p##*/}"; done)"
exit $((failures > 0))

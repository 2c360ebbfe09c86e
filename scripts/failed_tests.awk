# Prints what each failed test said: from its first failed assertion, traceback or sanitizer
# report, else the end of its output. Reads ctest's list of failed tests, then its whole log:
#   awk -f scripts/failed_tests.awk Testing/Temporary/LastTestsFailed.log Testing/Temporary/LastTest.log
FNR == NR { sub(/^[0-9]+:/, ""); failed[$0] = 1; next }
/^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
/^Output:$/ && (name in failed) { capture = 1; n = 0; first = 0; getline; next }
capture && /^<end of output>$/ { capture = 0; show(name); next }
capture {
  line[++n] = $0
  if (!first && $0 ~ /Failure$|: Failure|^FAILED|Traceback \(most recent call last\)|ERROR: [A-Za-z]*Sanitizer|runtime error:|CMake Error|Timeout|Assertion .* failed/) first = n
}
function show(test,    from, to, i) {
  from = first ? first : (n > 30 ? n - 29 : 1)
  to = from + 39 < n ? from + 39 : n
  printf "  %s:\n", test
  for (i = from; i <= to; i++) printf "      %s\n", line[i]
  if (to < n) printf "      ... (%d lines more in the log)\n", n - to
}

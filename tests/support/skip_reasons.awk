# The skipped and disabled tests in a ctest JUnit report, one line each with
# its reason: what GoogleTest wrote after "Skipped", else the test's last line
# of output, and ctest's own reason unless it is only the matched skip
# pattern. Tests that could not run (a missing program or fixture) count as
# failed and are not listed.
function unxml(s) {
  gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
  gsub(/&amp;/, "\\&", s)
  return s
}
/^\t<testcase / {
  name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name); name = unxml(name)
  state = $0; sub(/.* status="/, "", state); sub(/".*/, "", state)
  why = ""; reason = ""; at = ""; last = ""; out = 0; msg = 0
  next
}
/^\t\t<skipped message="/ { why = $0; sub(/.*message="/, "", why); sub(/"\/>.*/, "", why); why = unxml(why); next }
/^\t<\/testcase>/ {
  if (state == "disabled" || (state == "notrun" && why ~ /^SKIP_(REGULAR_EXPRESSION_MATCHED|RETURN_CODE=)/)) {
    if (reason == "" && at != "") reason = "skipped at " at
    if (reason == "") reason = last
    if (why != "" && why != "SKIP_REGULAR_EXPRESSION_MATCHED") reason = reason (reason == "" ? "" : " ") "(" why ")"
    print "  " name ": " reason
  }
  next
}
{
  line = $0
  if (sub(/^\t\t<system-out>/, "", line)) out = 1
  if (!out) next
  if (sub(/<\/system-out>$/, "", line)) out = 0
  line = unxml(line)
  if (msg) {
    if (line ~ /^\[  SKIPPED \]/) msg = 0
    else if (line != "") reason = reason (reason == "" ? "" : " ") line
  } else if (line ~ /: Skipped$/ && at == "") {
    msg = 1; at = line; sub(/: Skipped$/, "", at)
  }
  if (line != "") last = line
}

#!/usr/bin/env bash
# The benchmarks that write files: their CSV output, and their private folder
# in the temporary folder after a normal end and after fatal signals.
# Usage: exit_test.sh BENCH...
set -u
tmp=$(mktemp -d)
# Qt's runtime folder lies elsewhere, so that only the benchmarks' own folders show.
runtime=$(mktemp -d)
trap 'rm -rf "$tmp" "$runtime"' EXIT
export TMPDIR=$tmp XDG_RUNTIME_DIR=$runtime
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
left() { ls -A "$tmp"; }
# Whether the program ended within 10 s; kills it when not, so that a hanging
# signal handler fails here instead of holding up the whole run.
ends() {
  local until=$((SECONDS + 10))
  while kill -0 "$1" 2>/dev/null; do
    [ "$SECONDS" -lt "$until" ] || { kill -s KILL "$1"; return 1; }
    sleep 0.1
  done
}

for bench in "$@"; do
  name=$(basename "$bench")
  # CSV: one header with the counters of every benchmark, then one row each.
  if ! out=$("$bench" --benchmark_format=csv --benchmark_min_time=0.01 2>"$tmp.err"); then
    fail "$name --benchmark_format=csv ended with an error: $(tail -3 "$tmp.err")"
  fi
  rm -f "$tmp.err"
  rows=$(printf '%s\n' "$out" | grep -c '^"BM_')
  listed=$("$bench" --benchmark_list_tests | grep -c '^BM_')
  [ "$rows" -eq "$listed" ] && [ "$rows" -gt 0 ] || fail "$name: $rows CSV rows for $listed benchmarks"
  printf '%s\n' "$out" | grep -q '^name,.*,error_message,"' || fail "$name: no counter columns in the CSV header"
  printf '%s\n' "$out" | grep '^"BM_' | awk -F, '$NF == "" { bad = 1 } END { exit bad }' ||
    fail "$name: a CSV row without its counters"
  [ -z "$(left)" ] || fail "$name left $(left) after a normal end"

  for sig in TERM INT ABRT HUP; do
    "$bench" --benchmark_min_time=100 >/dev/null 2>&1 &
    pid=$!
    # A program that makes one folder per benchmark has none for a moment
    # between two of them: seeing one once is enough.
    seen=0
    for _ in $(seq 600); do
      [ -n "$(left)" ] && { seen=1; break; }
      sleep 0.1
    done
    [ "$seen" -eq 1 ] || fail "$name made no private folder"
    sleep 0.2
    kill -s "$sig" "$pid"
    ends "$pid" || fail "$name still running 10 s after SIG$sig"
    wait "$pid" 2>/dev/null
    status=$?
    [ "$status" -ge 128 ] || fail "$name ended with $status on SIG$sig"
    [ -z "$(left)" ] || fail "$name left $(left) after SIG$sig"
    rm -rf "${tmp:?}"/*
  done
done
exit $failed

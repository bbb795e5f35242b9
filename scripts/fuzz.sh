#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz: clang, libFuzzer, ASan + UBSan) and
# runs each for the given number of seconds (default 600), starting from its
# seeds in fuzz/corpus/<what>/ and its kept crash inputs in
# fuzz/regressions/<what>/. What a run learns is kept in build/fuzz/work/ for
# the next run; a failing input is written to build/fuzz/artifacts/ and ends
# the script with an error. Once mended, copy it to fuzz/regressions/<what>/,
# where the ordinary test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for seeds in fuzz/corpus/*/; do
  what=$(basename "$seeds")
  target=build/fuzz/fuzz/fuzz_$what
  work=build/fuzz/work/$what
  artifacts=build/fuzz/artifacts/$what/
  mkdir -p "$work" "$artifacts" "fuzz/regressions/$what"
  dict=()
  [ -f "fuzz/$what.dict" ] && dict=(-dict="fuzz/$what.dict")
  echo "=== fuzz_$what for ${seconds} s"
  log=build/fuzz/$what.log
  status=0
  "$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$artifacts" "$work" "fuzz/corpus/$what" "fuzz/regressions/$what" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz_$what: ${runs:-?} executions in ${seconds} s"
  if [ "$status" -ne 0 ]; then
    grep -E 'property failed|ERROR|SUMMARY|runtime error' "$log" | head -20 || true
    echo "fuzz_$what failed; the input is in $artifacts, the whole log in $log" >&2
    exit "$status"
  fi
done

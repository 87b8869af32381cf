#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (build/fuzz) and runs each one.
#   scripts/fuzz.sh                  each target for a short fixed number of runs (CI)
#   scripts/fuzz.sh --runs N         each target for N runs
#   scripts/fuzz.sh --seconds S      each target for S seconds instead
#   scripts/fuzz.sh --jobs J         J fuzzing processes per target (default 1)
#   scripts/fuzz.sh --only NAME      one target (player_document, remote_values, script,
#                                    command_line, skeleton, catalogue)
# The seed corpus of a target is fuzz/corpus/NAME; what a run adds to it stays in
# build/fuzz/corpus/NAME, and a crashing input lands in build/fuzz/crashes/NAME.
# Exits non-zero when a target crashed; prints the executions of each target.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=20000 seconds="" jobs=1 only=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    *) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

build=build/fuzz
# -O1 with line tables: quick to build, fast enough to fuzz, and crash reports name the lines.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" \
    -DSTYLORA_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzzers -j "${FUZZ_BUILD_JOBS:-$(nproc)}" >/dev/null

limit=(-runs="$runs")
[[ -n "$seconds" ]] && limit=(-max_total_time="$seconds")
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
status=0 total=0
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  [[ -n "$only" && "$only" != "$name" ]] && continue
  work="$build/corpus/$name" crashes="$build/crashes/$name/" logs="$build/logs/$name"
  mkdir -p "$work" "$crashes" "$logs"
  rm -f "$logs"/*.log
  ok=1
  if [[ "$jobs" -gt 1 ]]; then
    (cd "$logs" && "$OLDPWD/$build/fuzz/fuzz_$name" "${limit[@]}" -jobs="$jobs" -workers="$jobs" -print_final_stats=1 \
        -artifact_prefix="$OLDPWD/$crashes" "$OLDPWD/$work" "$OLDPWD/$seeds" >/dev/null 2>&1) || ok=0
  else
    "$build/fuzz/fuzz_$name" "${limit[@]}" -print_final_stats=1 -artifact_prefix="$crashes" "$work" "$seeds" \
        >"$logs/fuzz-0.log" 2>&1 || ok=0
  fi
  executions=$(cat "$logs"/*.log 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s+=$1} END {print s+0}')
  total=$((total + executions))
  if [[ $ok -eq 1 ]]; then
    echo "fuzz $name: $executions executions, no crash"
  else
    echo "fuzz $name: FAILED after $executions executions (inputs in $crashes, logs in $logs)"
    status=1
  fi
done
echo "fuzz: $total executions in all"
exit $status

#!/usr/bin/env bash
# The fault soak: autoplay games under seeded outside faults, checked after
# every game (see docs/soak.md).
#
#   scripts/soak.sh [RUNS] [GAMES] [FIRST_SEED]     defaults: 50 runs of 10 games, seeds from 1
#   scripts/soak.sh --seed S [GAMES]                replays one run alone
#
# Each run is one `stylora --headless --autoplay GAMES --soak --seed S` on a
# fresh data folder. After it the stored document is read back with
# `stylora prefs dump` and must be the last PlayerData the trace saved. A
# failing run prints its seed and the command that replays it.
# STYLORA (default build/asan/stylora, the sanitizer build) picks the binary.
set -uo pipefail
cd "$(dirname "$0")/.."
bin=${STYLORA:-build/asan/stylora}
jobs=${SOAK_JOBS:-2}
if [[ "${1:-}" == "--seed" ]]; then
  seeds=("$2"); games=${3:-10}
else
  runs=${1:-50}; games=${2:-10}; first=${3:-1}
  seeds=($(seq "$first" $((first + runs - 1))))
fi
[[ -x "$bin" ]] || { echo "soak: no binary at $bin (build the asan preset)"; exit 2; }
work=$(mktemp -d /tmp/stylora-soak.XXXXXX)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}

one_run() {  # seed -> status line; exit code 0 when the run passed
  local seed=$1 dir="$work/$1"
  mkdir -p "$dir"
  timeout 900 "$bin" --headless --autoplay "$games" --soak --seed "$seed" --data-dir "$dir/data" \
    --trace "$dir/trace.jsonl" >"$dir/out.txt" 2>"$dir/err.txt"
  local rc=$?
  local played; played=$(grep -c '^game ' "$dir/out.txt")
  local why=""
  if [[ $rc -ne 0 ]]; then
    why="exit $rc: $(grep -m1 -E 'stylora: autoplay|ERROR: AddressSanitizer|runtime error|LeakSanitizer' "$dir/err.txt")"
  elif grep -qE 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer' "$dir/err.txt"; then
    why="sanitizer report: $(grep -m1 -E 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer' "$dir/err.txt")"
  elif grep -q 'is not a usable number' "$dir/trace.jsonl"; then
    why="the edge file's remote values stopped at a key: $(grep -m1 -o 'remote value [^;]*' "$dir/trace.jsonl")"
  else
    local stored saved
    stored=$("$bin" prefs dump --data-dir "$dir/data" 2>/dev/null | jq -r '.PlayerData // ""')
    saved=$(jq -r 'select(.kind=="prefs" and .key=="PlayerData") | .value' "$dir/trace.jsonl" | tail -n 1)
    if ! jq -e . >/dev/null 2>&1 <<<"$stored"; then why="the stored PlayerData does not parse"
    elif [[ "$stored" != "$saved" ]]; then why="the stored PlayerData is not the last one the trace saved"
    fi
  fi
  if [[ -n "$why" ]]; then
    echo "FAIL seed $seed ($played games): $why"
    echo "  replay: scripts/soak.sh --seed $seed $games   (kept in $dir)"
    return 1
  fi
  echo "ok seed $seed: $played games"
  rm -rf "$dir"
}
export -f one_run
export bin games work

start=$(date +%s)
printf '%s\n' "${seeds[@]}" | xargs -P "$jobs" -I{} bash -c 'one_run {}' | tee "$work/summary.txt"
failed=$(grep -c '^FAIL' "$work/summary.txt")
total=$(grep -oE '[0-9]+ games' "$work/summary.txt" | awk '{s+=$1} END {print s+0}')
echo "soak: ${#seeds[@]} runs, $total games, $failed failed, $(( $(date +%s) - start )) s"
[[ $failed -eq 0 ]] && rm -rf "$work"
exit $(( failed > 0 ))

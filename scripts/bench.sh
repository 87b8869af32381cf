#!/usr/bin/env bash
# Every performance goal of the game, each measured RUNS times (default 3), printed as
# one table: figure, goal, median, range and N, with the load average at the start.
# The benchmarks run pinned to one core (taskset) where they time something; counts
# (allocations, cards, memory) do not depend on the machine's load, times do.
#   - drawing: DrawBench and the settled screens of SteadyFrameBench at 540 x 960,
#     with every malloc, calloc and realloc of the process counted;
#   - the album at 100 000 looks (AlbumBench) and the player document (PlayerDocBench);
#   - the real binary: headless start to the first PNG (the file whole on disk; the run's
#     exit apart), the scripted first game's game seconds (from its trace) per wall second
#     and its peak memory, each with an empty and a warm cache, --autoplay 100's peak memory;
#   - in a window under Xvfb (when xvfb-run is there), at 540 x 960 and at 1080 x 1920: the
#     first game's first frame shown, peak memory and longest frame, with the game time it
#     fell at (the trace's "frames" record), and the first frame shown with an empty cache;
#     under the table, each run's few longest frames with the screen each fell on.
# Usage: scripts/bench.sh [RUNS]   (build the default preset first)
set -euo pipefail
runs=${1:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/default
bin=$build/stylora
script=$root/tests/flows/first_game.script
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
values=$tmp/values.jsonl
load=$(cut -d' ' -f1-3 /proc/loadavg)
core=${BENCH_CORE:-2}
# The simulated consent and full-screen ads wait for a click in a window: keep them out of the way.
quiet="--consent accept --ad interstitial=none --ad app-open=none --ad admob-interstitial=none"

record() {  # figure, goal, value
  printf '{"figure": "%s", "goal": "%s", "value": %s}\n' "$1" "$2" "$3" >>"$values"
}
now() { date +%s.%N; }

# A Google Benchmark program's results as "name counter value" lines (time: CPU ms, which the
# machine's other work does not inflate as it does wall time).
bench() {  # program, filter
  taskset -c "$core" "$build/$1" --benchmark_filter="$2" --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[b.get("time_unit", "ns")]
    print(b["name"], "time", b["cpu_time"] * scale)
    for k, v in b.items():
        if isinstance(v, (int, float)) and k not in ("real_time", "cpu_time", "iterations", "repetitions",
                                                      "repetition_index", "threads", "family_index",
                                                      "per_family_instance_index"):
            print(b["name"], k, v)'
}
# The milliseconds from the start to the PNG being whole on disk and to the exit (first-png.py).
first_png() { python3 "$root/scripts/first-png.py" "$bin" "$tmp/shot.png" "$@"; }
pick() { awk -v n="$2" -v c="$3" '$1 == n && $2 == c {print $3}' "$1"; }

# The binary in a window of WxH canvas pixels under Xvfb, its start's wall clock (once the
# display is up) in $tmp/wstart; extra arguments follow.
in_window() {  # WxH, then arguments
  local w=${1%x*} h=${1#*x}
  shift
  rm -rf "$tmp/wd"
  xvfb-run -a -s '-screen 0 1300x2100x24' bash -c 'date +%s.%N >"$0"; exec "$@"' "$tmp/wstart" \
    /usr/bin/time -f %M -o "$tmp/wm" "$bin" --cache-dir "$tmp/cache" --data-dir "$tmp/wd" --trace "$tmp/wt.jsonl" $quiet \
    --set-int WindowX=0 --set-int WindowY=40 --set-int WindowWidth="$w" --set-int WindowHeight="$h" "$@" >/dev/null 2>&1 || true
}
# Seconds from the start in a window to its first frame shown (the "frames" record).
first_frame() {
  tail -1 "$tmp/wt.jsonl" | python3 -c "import json,sys; print(json.load(sys.stdin)['first_frame_unix'] - $(cat "$tmp/wstart"))"
}

# The first game in a window of WxH canvas pixels, from the loading screen to two seconds at
# home after the reward: the first frame shown, peak memory, the longest frame and the screen
# it fell on, and the run's few longest frames (the "frames" record's "worst") placed among
# the trace's "screen" and "scene" records, kept for the list printed under the table.
window() {  # WxH, run
  local goal=25
  [ "${1%x*}" -gt 540 ] && goal=33
  in_window "$1" --script "$script" --max-seconds 71
  record "first game in a $1 window: first frame shown, warm cache (s)" "" "$(first_frame)"
  record "first game in a $1 window: peak resident memory (MB)" "<= 120" "$(awk '{print $1/1024}' "$tmp/wm")"
  python3 - "$tmp/wt.jsonl" "$1" "$2" "$goal" >>"$tmp/worst" 3>>"$values" <<'PY'
import json, os, sys
trace, size, run, goal = sys.argv[1:]
shown, frames, canvas = [], None, None
for line in open(trace):
    r = json.loads(line)
    if r["kind"] == "screen": shown.append((r["t"], r["screen"]))
    elif r["kind"] == "scene": shown.append((r["t"], "scene " + r["name"]))
    elif r["kind"] == "frames": frames = r
    elif r["kind"] == "window": canvas = r["canvas_pixels"]
if not frames:
    sys.exit(f"{size}: the window run wrote no frames record")
def where(at):
    before = [s for s in shown if s[0] <= at + 1e-9]
    if not before: return "Loading"
    t, name = before[-1]
    return f"{name} +{at - t:.2f} s"
out = os.fdopen(3, "w")
fig = lambda text, goal, value: out.write(json.dumps({"figure": text, "goal": goal, "value": value}) + "\n")
fig(f"first game in a {size} window: longest frame (ms)", "<= " + goal, frames["longest_ms"])
fig(f"first game in a {size} window: game time of the longest frame (s)", "", frames["longest_at"])
worst = ", ".join(f'{f["ms"]:.1f} ms at {f["at"]:.2f} s ({where(f["at"])})' for f in frames.get("worst", []))
print(f"- {size} (canvas {canvas['w']}x{canvas['h']}), run {run}: {worst}")
PY
}

for i in $(seq "$runs"); do
  bench SteadyFrameBench '/1/' >"$tmp/steady"
  for s in StageWaitingForAPick HomeScreen TopicChoice RewardScreen LiveShowBusiestSecond; do
    n=$(grep -o "^$s/1[^ ]*" "$tmp/steady" | head -1)
    record "$s: mallocs per drawn frame" "0" "$(pick "$tmp/steady" "$n" allocs_per_frame)"
  done
  record "stage, drawn frame at 540x960 (CPU ms)" "<= 1.5" "$(pick "$tmp/steady" StageWaitingForAPick/1/960/iterations:600 time)"
  record "live show's busiest second, drawn frame at 540x960 (CPU ms)" "<= 3" "$(pick "$tmp/steady" LiveShowBusiestSecond/1/960/iterations:60 time)"
  record "home, drawn frame at 540x960 (CPU ms)" "" "$(pick "$tmp/steady" HomeScreen/1/960/iterations:600 time)"
  for s in StageWaitingForAPick/1/1920/iterations:600 HomeScreen/1/1920/iterations:600 LiveShowBusiestSecond/1/1920/iterations:60; do
    record "${s%%/*}, drawn frame at 1080x1920 (CPU ms)" "<= 8" "$(pick "$tmp/steady" "$s" time)"
  done

  bench DrawBench . >"$tmp/draw"
  record "DrawBench, 300 objects at 540x960 (CPU ms)" "" "$(pick "$tmp/draw" DrawScene/540/960 time)"
  record "DrawBench, 300 objects at 1080x1920 (CPU ms)" "<= 8" "$(pick "$tmp/draw" DrawScene/1080/1920 time)"

  bench AlbumBench 'Album/(0|100000)/' >"$tmp/album"
  a=Album/100000/iterations:120
  record "album of 100 000: open, first time (ms)" "<= 16" "$(pick "$tmp/album" $a open_ms)"
  record "album of 100 000: open again (ms)" "<= 16" "$(pick "$tmp/album" $a reopen_ms)"
  record "album of 100 000: scroll frame drawn at 540x960 (CPU ms)" "<= 16.7" "$(pick "$tmp/album" $a time)"
  record "album of 100 000: cards made" "rows in view" "$(pick "$tmp/album" $a cards)"
  record "album of 100 000: heap over an empty album (MB)" "<= 10" \
    "$(echo "$(pick "$tmp/album" $a heap_MB) - $(pick "$tmp/album" Album/0/iterations:120 heap_MB)" | bc -l)"

  bench PlayerDocBench '/10000|AddLook/100000' >"$tmp/doc"
  record "player document of 10 000 looks: save (CPU ms)" "<= 3" "$(pick "$tmp/doc" Save/10000 time)"
  record "player document of 10 000 looks: load (CPU ms)" "<= 3" "$(pick "$tmp/doc" Load/10000 time)"
  record "album of 100 000: saving after a new look (CPU ms)" "<= 1" "$(pick "$tmp/doc" AddLook/100000/iterations:100 time)"

  rm -rf "$tmp/cache"
  for cache in empty warm; do
    rm -rf "$tmp/d"
    read -r shown ended < <(first_png --headless --cache-dir "$tmp/cache" --data-dir "$tmp/d" --at 0)
    record "headless start to the first PNG, $cache cache (ms)" "<= 120" "$shown"
    record "headless run of one shot, $cache cache, to its exit (ms)" "" "$ended"
  done

  for cache in empty warm; do
    [ $cache = empty ] && rm -rf "$tmp/cache"
    rm -rf "$tmp/d"; s=$(now)
    /usr/bin/time -f %M -o "$tmp/m" "$bin" --headless --cache-dir "$tmp/cache" --data-dir "$tmp/d" --script "$script" \
      --trace "$tmp/t.jsonl" >/dev/null 2>&1
    e=$(now)
    game=$(tail -1 "$tmp/t.jsonl" | python3 -c 'import json,sys; print(json.load(sys.stdin)["t"])')
    if [ $cache = warm ]; then
      record "first game headless, whole process (game s per wall s)" ">= 1000" "$(echo "$game / ($e - $s)" | bc -l)"
    else
      record "first game headless, empty cache, whole process (game s per wall s)" "" "$(echo "$game / ($e - $s)" | bc -l)"
    fi
    record "first game headless, $cache cache: peak resident memory (MB)" "" "$(awk '{print $1/1024}' "$tmp/m")"
  done

  rm -rf "$tmp/d"
  /usr/bin/time -f %M -o "$tmp/m" "$bin" --headless --cache-dir "$tmp/cache" --data-dir "$tmp/d" --seed "$i" --autoplay 100 >/dev/null 2>&1 || true
  record "--autoplay 100 headless: peak resident memory (MB)" "<= 80" "$(awk '{print $1/1024}' "$tmp/m")"

  if command -v xvfb-run >/dev/null; then
    for size in 540x960 1080x1920; do window "$size" "$i"; done
    rm -rf "$tmp/cache"
    in_window 540x960 --max-seconds 2
    record "start in a 540x960 window to its first frame shown, empty cache (s)" "" "$(first_frame)"
  fi
done

python3 - "$values" "$load" <<'EOF'
import json, statistics, sys
rows = {}
for line in open(sys.argv[1]):
    r = json.loads(line)
    rows.setdefault(r["figure"], (r["goal"], []))[1].append(r["value"])
print(f"load average at the start: {sys.argv[2]}\n")
print("| figure | goal | median | range | N |")
print("|---|---|---|---|---|")
for figure, (goal, values) in rows.items():
    fmt = lambda v: f"{v:.3g}" if abs(v) < 1000 else f"{v:.0f}"
    print(f"| {figure} | {goal} | {fmt(statistics.median(values))} | {fmt(min(values))} .. {fmt(max(values))} | {len(values)} |")
EOF
if [ -s "$tmp/worst" ]; then
  printf '\nlongest window frames, each with the screen it fell on and the game seconds since it showed:\n'
  cat "$tmp/worst"
fi

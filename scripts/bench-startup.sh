#!/usr/bin/env bash
# Start-up, memory and frame figures of the real binary, each over N runs
# (default 10), printed as median and range:
#   - headless: wall seconds to the first PNG whole on disk (a headless run draws
#     only for a shot), peak resident memory and game seconds (from the run's
#     trace) per wall second through the scripted first game
#     (tests/flows/first_game.script), with a warm and an empty disk cache;
#   - in a window under Xvfb: seconds to the first frame shown, peak resident
#     memory and the longest frame of the scripted first game (the trace's
#     closing "frames" record).
# Usage: scripts/bench-startup.sh [RUNS]   (build the default preset first)
set -euo pipefail
runs=${1:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$root/build/default/stylora
script=$root/tests/flows/first_game.script
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The simulated consent and full-screen ads wait for a click in a window: keep them out of the way.
quiet="--consent accept --ad interstitial=none --ad app-open=none --ad admob-interstitial=none"

stats() {  # name, then one number a line on stdin
  sort -g | awk -v name="$1" '{v[NR]=$1} END {m=(NR%2)?v[(NR+1)/2]:(v[NR/2]+v[NR/2+1])/2; printf "%-44s median %10.3f   range %.3f .. %.3f   (%d runs)\n", name, m, v[1], v[NR], NR}'
}
now() { date +%s.%N; }
# Seconds from the start to the PNG being whole on disk (the writer renames it into place).
first_png() { python3 "$root/scripts/first-png.py" "$bin" "$tmp/shot.png" "$@" | awk '{print $1 / 1000}'; }

for cache in warm empty; do
  : >"$tmp/first" ; : >"$tmp/rss" ; : >"$tmp/speed"
  rm -rf "$tmp/cache"
  [ $cache = warm ] && "$bin" --headless --cache-dir "$tmp/cache" --data-dir "$tmp/warm" --script "$script" >/dev/null 2>&1
  for i in $(seq "$runs"); do
    [ $cache = empty ] && rm -rf "$tmp/cache"
    rm -rf "$tmp/d"
    first_png --headless --cache-dir "$tmp/cache" --data-dir "$tmp/d" --at 0 >>"$tmp/first"
    [ $cache = empty ] && rm -rf "$tmp/cache"
    rm -rf "$tmp/d"; s=$(now)
    /usr/bin/time -f %M -o "$tmp/m" "$bin" --headless --cache-dir "$tmp/cache" --data-dir "$tmp/d" --script "$script" --trace "$tmp/t.jsonl" >/dev/null 2>&1
    e=$(now); cat "$tmp/m" | awk '{print $1/1024}' >>"$tmp/rss"
    game=$(tail -1 "$tmp/t.jsonl" | python3 -c 'import json,sys; print(json.load(sys.stdin)["t"])')  # the game time the run lasted
    echo "$game / ($e - $s)" | bc -l >>"$tmp/speed"
  done
  stats "headless, $cache cache: first PNG whole on disk (s)" <"$tmp/first"
  stats "headless, $cache cache: peak RSS, first game (MB)" <"$tmp/rss"
  stats "headless, $cache cache: game s per wall s" <"$tmp/speed"
done

command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: no window figures"; exit 0; }
cat >"$tmp/win.sh" <<INNER
#!/usr/bin/env bash
rm -rf "$tmp/wd"; s=\$(date +%s.%N)
/usr/bin/time -f %M -o "$tmp/wm" "$bin" --cache-dir "\$1" --data-dir "$tmp/wd" --script "$script" --trace "$tmp/wt.jsonl" --max-seconds 90 $quiet >/dev/null 2>&1
echo "\$s"
INNER
chmod +x "$tmp/win.sh"
for cache in warm empty; do
  : >"$tmp/wfirst" ; : >"$tmp/wrss" ; : >"$tmp/wlong"
  rm -rf "$tmp/wcache"
  [ $cache = warm ] && xvfb-run -a -s '-screen 0 800x1000x24' "$tmp/win.sh" "$tmp/wcache" >/dev/null
  for i in $(seq "$runs"); do
    [ $cache = empty ] && rm -rf "$tmp/wcache"
    s=$(xvfb-run -a -s '-screen 0 800x1000x24' "$tmp/win.sh" "$tmp/wcache")
    tail -1 "$tmp/wt.jsonl" | python3 -c "import json,sys; r=json.load(sys.stdin); print(r['first_frame_unix'] - $s); print(r['longest_ms'], file=sys.stderr)" >>"$tmp/wfirst" 2>>"$tmp/wlong"
    awk '{print $1/1024}' "$tmp/wm" >>"$tmp/wrss"
  done
  stats "window, $cache cache: first frame (s)" <"$tmp/wfirst"
  stats "window, $cache cache: peak RSS, first game (MB)" <"$tmp/wrss"
  stats "window, $cache cache: longest frame (ms)" <"$tmp/wlong"
done

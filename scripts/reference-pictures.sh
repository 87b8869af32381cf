#!/usr/bin/env bash
# The reference pictures of tests/reference (listed in tests/reference/pictures.txt).
#
#   scripts/reference-pictures.sh               remakes them all in tests/reference with build/default/stylora
#   scripts/reference-pictures.sh BINARY OUTDIR makes them in OUTDIR (the reference-picture test does this)
#
# Each run of the list plays the real game headless with a fixed --seed on a fresh data folder.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$src/build/default/stylora}"
out="${2:-$src/tests/reference}"
binary="$(realpath "$binary" 2>/dev/null || echo "$binary")"
[ -x "$binary" ] || { echo "reference-pictures: no game at $binary (build it first)" >&2; exit 2; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
made=0
while IFS= read -r line; do
    case "$line" in ''|'#'*) continue ;; esac
    pictures="${line%% | *}"
    options="${line#* | }"
    run="$scratch/run$made"
    mkdir -p "$run/out" "$run/data"
    options="${options//\{src\}/$src}"
    options="${options//\{data\}/$run/data}"
    read -ra args <<< "$options"
    if ! (cd "$run/out" && "$binary" --headless "${args[@]}" > "$run/log" 2>&1); then
        echo "reference-pictures: the run of \"$pictures\" failed:" >&2
        tail -5 "$run/log" >&2
        exit 1
    fi
    for name in $pictures; do
        [ -f "$run/out/$name.png" ] || { echo "reference-pictures: the run made no $name.png" >&2; exit 1; }
        cp "$run/out/$name.png" "$out/$name.png"
        made=$((made + 1))
    done
done < "$src/tests/reference/pictures.txt"
echo "reference-pictures: $made pictures in $out"

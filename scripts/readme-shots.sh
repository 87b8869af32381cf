#!/usr/bin/env bash
# Remakes the README's screenshots by running the commands the README itself
# gives for them (its indented lines that write into docs/screenshots), each
# on a fresh data folder. Usage: scripts/readme-shots.sh   (from any folder)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/default/stylora ] || { echo "build the default preset first" >&2; exit 2; }
failed=0
LEVEL4=$(sed -n "s/^    LEVEL4='\(.*\)'$/\1/p" README.md | head -1)
export LEVEL4
while IFS= read -r line; do
  # Each command's own data folder starts empty, as a fresh install.
  dir=$(sed -n 's/.*--data-dir \(\/tmp\/[^ ]*\).*/\1/p' <<<"$line")
  [ -n "$dir" ] && rm -rf "$dir"
  if ! (eval "$line") >/dev/null 2>&1; then echo "failed: $line" >&2; failed=1; fi
done < <(grep -E '^    (cd docs/screenshots|\./build/default/stylora|build/default/stylora).*(screenshot|scripts/shots)' README.md | grep -v ' report ' | sed 's/^    //')
exit $failed

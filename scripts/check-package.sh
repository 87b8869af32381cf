#!/usr/bin/env bash
# Builds the .deb from the default build, installs it into a scratch root,
# checks what it installs, plays a first game with the installed binary from
# another folder, then uninstalls it. Needs the default preset built.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
rm -f build/default/stylora_*.deb
cpack --preset default >/dev/null 2>&1 || { cpack --preset default; exit 1; }
deb=$(ls build/default/stylora_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

# apt resolves every dependency the package declares from what the build
# machine has (the same libraries the binary was linked with): nothing to fetch.
echo "package: $(basename "$deb") depends on: $(dpkg-deb -f "$deb" Depends)"
plan=$(apt-get install --simulate --no-install-recommends "./$deb" 2>&1) || fail "apt cannot install it: $plan"
others=$(echo "$plan" | grep '^Inst ' | grep -v '^Inst stylora ' || true)
[ -z "$others" ] || fail "it needs packages the build machine lacks: $others"

dpkg-deb -x "$deb" "$root/install"
usr="$root/install/usr"
for f in bin/stylora share/stylora/catalogue.json share/applications/org.stylora.Stylora.desktop \
         share/metainfo/org.stylora.Stylora.metainfo.xml; do
  [ -e "$usr/$f" ] || fail "$f is not installed"
done
for size in 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/org.stylora.Stylora.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size px icon"
done
desktop-file-validate "$usr/share/applications/org.stylora.Stylora.desktop"
appstreamcli validate --no-net --no-color "$usr/share/metainfo/org.stylora.Stylora.metainfo.xml" >/dev/null ||
  fail "the metainfo does not validate"

# From another folder, with the player's folders in the scratch root: a
# scripted first game to home.
mkdir -p "$root/elsewhere"
cp tests/flows/first_game.script "$root/elsewhere/"
(
  cd "$root/elsewhere"
  env -u STYLORA_ASSETS_DIR HOME="$root/home" XDG_DATA_HOME="$root/home/data" XDG_CACHE_HOME="$root/home/cache" \
    "$usr/bin/stylora" --headless --seed 7 --script first_game.script --trace run.jsonl >game.log 2>&1
) || { cat "$root/elsewhere/game.log"; fail "the installed game did not play its first game"; }
grep -q '"screen":"UIHome"' "$root/elsewhere/run.jsonl" || fail "the first game did not reach home"
"$usr/bin/stylora" --version

# Uninstall: the files the package put there, then nothing is left of it.
dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | (cd "$root/install" && xargs rm -f)
find "$root/install" -depth -type d -empty -delete
[ ! -e "$root/install" ] || fail "files are left after uninstalling: $(find "$root/install" -type f | head -3)"
echo "package: installed, played a first game from another folder, uninstalled"

#!/usr/bin/env bash
# Installs the Debian packages Stylora builds and tests with. Quiet and quick when all are present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev libspdlog-dev libcli11-dev libtweeny-dev libbox2d-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libcairo2-dev libpng-dev fonts-dejavu-core
  xvfb xdotool xauth python3 jq  # jq: the soak reads the trace and the store
  clang libclang-rt-14-dev util-linux  # the fuzz targets (libFuzzer); unshare for the full-disk tests
  file desktop-file-utils appstream  # the .deb's library dependencies; the menu entry and metainfo checks
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

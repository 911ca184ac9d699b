#!/usr/bin/env bash
# Installs the Debian packages that are missing for building ("build"),
# for building and testing ("test"), or for the benchmarks ("bench").
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libsqlite3-dev qt6-base-dev libgl-dev libxcb1-dev fonts-nanum)
if [ "${1:-build}" != build ]; then
  packages+=(googletest libgtest-dev libgmock-dev sqlite3 xvfb openbox xdotool x11-utils x11-xserver-utils util-linux)
fi
if [ "${1:-build}" = bench ]; then
  packages+=(libxtst-dev)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

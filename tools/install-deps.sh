#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with, when any is missing.
set -euo pipefail

packages=(cmake g++ pkg-config libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libsqlite3-dev
          nlohmann-json3-dev libstb-dev libcpp-httplib-dev libssl-dev libcli11-dev libgtest-dev
          libbenchmark-dev libtinygltf-dev libgl1-mesa-dri libegl-mesa0 xvfb xauth fonts-dejavu-core
          libx11-dev dpkg-dev lintian desktop-file-utils appstream)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive $line
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive $line
else
  echo "Missing packages; install them as root with: sudo apt-get update && sudo $line" >&2
  exit 1
fi

#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures and builds into build/<name>.
# Usage: scripts/setup.sh <build-name> [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config
  libsdl2-dev libgl-dev libopengl-dev libegl-dev libgl1-mesa-dev libgl1-mesa-dri libegl-mesa0
  libstb-dev libjpeg-dev libpugixml-dev libminizip-dev zlib1g-dev libopenal-dev libvorbis-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-arphic-ukai zip unzip
  googletest libgtest-dev libgmock-dev libbenchmark-dev)

scripts/install_packages.sh "${packages[@]}"

name=${1:-release}
shift || true
cmake -S . -B "build/$name" "$@" >/dev/null
cmake --build "build/$name" -j"$(nproc)"

#!/usr/bin/env bash
# Builds the game with its generated Resources and starts it from the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release -DCMAKE_BUILD_TYPE=Release
cd build/release
if [ ! -x ./mahjong ]; then
  echo "Built the engine, the tests and the Resources; the game program itself does not exist yet." >&2
  exit 1
fi
exec ./mahjong

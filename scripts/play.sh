#!/usr/bin/env bash
# Installs what is missing, builds the game with its generated Resources and
# starts it from the build folder (the game finds "Resources" below it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release -DCMAKE_BUILD_TYPE=Release
cd build/release
game=$(find . -name mahjong -type f -perm -u+x -print -quit)
if [ -z "$game" ]; then
  echo "Built the engine, the tests and the Resources; the game program itself does not exist yet." >&2
  exit 1
fi
exec "$game"

#!/usr/bin/env bash
# Installs what is missing, builds the game with its generated Resources and
# starts it from the build folder (the game finds "Resources" below it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release -DCMAKE_BUILD_TYPE=Release
# The game looks for "Resources" below the folder it starts in.
cd build/release
exec ./mahjong "$@"

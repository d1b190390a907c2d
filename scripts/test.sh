#!/usr/bin/env bash
# Builds twice (plain and with address/undefined sanitizers) and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
status=0
for variant in test asan; do
  args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "$variant" = asan ] && args+=(-DKEL_SANITIZE=ON)
  scripts/setup.sh "$variant" "${args[@]}"
  echo "== tests: $variant build"
  (cd "build/$variant" && ctest --output-on-failure -j"$jobs" --timeout 300) || status=1
done
exit $status

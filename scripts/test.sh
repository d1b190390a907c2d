#!/usr/bin/env bash
# Builds twice (plain and with address/undefined sanitizers) and runs every test in both,
# then runs every loader's fuzz program for 30 s; a crash there fails too.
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
scripts/fuzz.sh 30 "$(( jobs > 12 ? 6 : (jobs + 1) / 2 ))" || status=1
exit $status

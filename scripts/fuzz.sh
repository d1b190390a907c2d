#!/usr/bin/env bash
# Builds the loaders' libFuzzer programs with clang into build/fuzz and runs
# each for a while on a copy of its seed corpus (fuzz/corpus/<target>). A
# crash, sanitizer report, leak or hang of any target fails the run.
# Usage: scripts/fuzz.sh [seconds per target, 30] [targets at once, 4] [target...]
# The fuzz build needs the packages of scripts/setup.sh besides clang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
parallel=${2:-4}
shift 2 || shift $#

scripts/install_packages.sh clang libclang-rt-14-dev
mkdir -p build/fuzz
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_FUZZ=ON >/dev/null
if ! cmake --build build/fuzz -j"$(nproc)" --target fuzzers >build/fuzz/build.log 2>&1; then
  tail -40 build/fuzz/build.log
  exit 1
fi

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(ls fuzz/corpus))

# One line a target: its verdict, the inputs it ran and the coverage reached.
run_target() {
  local target=$1 seconds=$2
  local work=build/fuzz/run/$target
  rm -rf "$work"
  mkdir -p "$work/corpus"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  if ASAN_OPTIONS=abort_on_error=0 build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=25 \
      -rss_limit_mb=2048 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
    local runs cov
    runs=$(grep -o 'Done [0-9]* runs' "$work/log" | grep -o '[0-9]*' || echo '?')
    cov=$(grep -o 'cov: [0-9]*' "$work/log" | tail -1 | grep -o '[0-9]*' || echo '?')
    echo "fuzz $target: clean, $runs inputs in $seconds s, coverage $cov"
  else
    local what
    what=$(grep -m1 -E 'ERROR: |runtime error|SUMMARY' "$work/log" || echo 'no report')
    echo "fuzz $target: FAILED ($what); input and log in $work/"
    return 1
  fi
}
export -f run_target

echo "== fuzz: ${#targets[@]} targets, $seconds s each, $parallel at once"
if printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_target "$1" "$2"' _ {} "$seconds"; then
  echo "== fuzz: every target ran clean"
else
  echo "== fuzz: a target failed"
  exit 1
fi

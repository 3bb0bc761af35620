#!/usr/bin/env bash
# Builds the benchmarks (release preset) and prints the table of speed goals: for every case the
# ratio of medians of our code against its reference (both run interleaved in one process, the
# same number of calls each) with the spread of the per-round ratios, the goal and whether it is
# met. When Xvfb is installed the window's start-up and frame cost join the table
# (scripts/first_frame.py: the game against a minimal SDL2 program, in turns). Exits 1 when a goal
# is missed.
#
#   bash scripts/bench.sh                              every case
#   bash scripts/bench.sh --benchmark_filter=Physics   the cases whose benchmark name matches
#   SCORVALE_BENCH_ROUNDS=101 bash scripts/bench.sh    more rounds for a quieter figure
#   SCORVALE_BENCH_WINDOW=0 bash scripts/bench.sh      without the window's start-up
#   bash scripts/bench.sh --verbose                    with Google Benchmark's own lines
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
targets=(scorvale_bench)
window=0
if [ "${SCORVALE_BENCH_WINDOW:-1}" != 0 ] && command -v Xvfb >/dev/null; then
  window=1
  targets+=(scorvale scorvale_minimal_window)
fi
cmake --build --preset release --target "${targets[@]}" >/dev/null
rows=""
if [ $window = 1 ]; then
  rows=$(mktemp)
  trap 'rm -f "$rows"' EXIT
  echo "  measuring the window's start-up under Xvfb..." >&2
  python3 scripts/first_frame.py --game build/release/app/scorvale \
    --reference build/release/app/scorvale_minimal_window --rows "$rows"
fi
SCORVALE_BENCH_EXTRA_ROWS="$rows" build/release/bench/scorvale_bench "$@"

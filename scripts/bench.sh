#!/usr/bin/env bash
# Builds the benchmarks (release preset) and prints the table of speed and memory goals: for each case the
# ratio of medians of our code against its reference (both run interleaved in one process, the
# same number of calls each) with the spread of the per-round ratios, the goal and whether it is
# met. When Xvfb is installed the window's start-up and frame cost join the table
# (scripts/first_frame.py: the game against a minimal SDL2 program, in turns), and the game's peak
# memory joins it (scripts/peak_memory.py: against bare Bullet with the same bodies). Exits 1 when
# a goal is missed.
#
#   bash scripts/bench.sh                              every case
#   bash scripts/bench.sh --benchmark_filter=Physics   the cases whose benchmark name matches
#   SCORVALE_BENCH_ROUNDS=101 bash scripts/bench.sh    more rounds for a quieter figure
#   SCORVALE_BENCH_WINDOW=0 bash scripts/bench.sh      without the window's start-up
#   SCORVALE_BENCH_MEMORY=0 bash scripts/bench.sh      without the peak-memory runs
#   bash scripts/bench.sh --verbose                    with Google Benchmark's own lines
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
targets=(scorvale_bench scorvale scorvale_bare_bullet)
window=0
if [ "${SCORVALE_BENCH_WINDOW:-1}" != 0 ] && command -v Xvfb >/dev/null; then
  window=1
  targets+=(scorvale_minimal_window)
fi
cmake --build --preset release --target "${targets[@]}" >/dev/null
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
if [ $window = 1 ]; then
  echo "  measuring the window's start-up under Xvfb..." >&2
  python3 scripts/first_frame.py --game build/release/app/scorvale \
    --reference build/release/app/scorvale_minimal_window --rows "$rows"
fi
if [ "${SCORVALE_BENCH_MEMORY:-1}" != 0 ]; then
  echo "  measuring peak memory against bare Bullet..." >&2
  python3 scripts/peak_memory.py --game build/release/app/scorvale \
    --reference build/release/app/scorvale_bare_bullet --rows "$rows"
fi
SCORVALE_BENCH_EXTRA_ROWS="$rows" build/release/bench/scorvale_bench "$@"

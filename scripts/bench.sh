#!/usr/bin/env bash
# Builds the benchmarks (release preset) and prints the table of speed goals: for every case the
# ratio of medians of our code against its reference (both run interleaved in one process, the
# same number of calls each) with the spread of the per-round ratios, the goal and whether it is
# met. Exits 1 when a goal is missed.
#
#   bash scripts/bench.sh                              every case
#   bash scripts/bench.sh --benchmark_filter=Physics   the cases whose benchmark name matches
#   SCORVALE_BENCH_ROUNDS=101 bash scripts/bench.sh    more rounds for a quieter figure
#   bash scripts/bench.sh --verbose                    with Google Benchmark's own lines
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target scorvale_bench >/dev/null
exec build/release/bench/scorvale_bench "$@"

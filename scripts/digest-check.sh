#!/usr/bin/env bash
# Compares the end-of-run digests of two scorvale builds (an unoptimised and an optimised one, say)
# on one self-playing seed, and checks that another seed ends elsewhere. Exit 1 on a mismatch.
#   scripts/digest-check.sh build/debug/app/scorvale build/asan/app/scorvale
set -euo pipefail
a=${1:?first scorvale executable}
b=${2:?second scorvale executable}
seconds=${SCORVALE_DIGEST_SECONDS:-30}
# With SCORVALE_DIGEST_LEVELS set, each run plays that many whole levels instead of a time.
levels=${SCORVALE_DIGEST_LEVELS:-}
run() {
  local dir; dir=$(mktemp -d)
  if [ -n "$levels" ]; then
    "$1" --headless --autoplay --levels "$levels" --seed "$2" --digest --data-dir "$dir" 2>/dev/null
  else
    "$1" --headless --autoplay --seconds "$seconds" --seed "$2" --digest --data-dir "$dir" 2>/dev/null
  fi
  rm -rf "$dir"
}
one_a=$(run "$a" 1)
one_b=$(run "$b" 1)
two_a=$(run "$a" 2)
echo "seed 1: $one_a"
echo "seed 1: $one_b"
echo "seed 2: $two_a"
[ "$one_a" = "$one_b" ] || { echo "the two builds end seed 1 in different states"; exit 1; }
[ "$one_a" != "$two_a" ] || { echo "seeds 1 and 2 end in the same state"; exit 1; }
echo "digests agree"

#!/usr/bin/env bash
# The terminal-colour test on a machine where no pseudo-terminal can be opened (a container
# without /dev/pts): it must skip with the reason, not fail. A private mount namespace hides
# /dev/pts for the run; where one cannot be made, there is nothing to check here.
set -uo pipefail
tests=${1:?app_tests executable}
if ! unshare -m true 2>/dev/null; then
  echo "cannot make a mount namespace here: nothing to check"
  exit 0
fi
out=$(unshare -m bash -c 'mount -t tmpfs none /dev/pts && exec "$0" --gtest_filter=CommandLine.TerminalShowsColoursUnlessNoColorIsSet' "$tests" 2>&1)
code=$?
echo "$out" | tail -8
[ $code -eq 0 ] || { echo "the test failed instead of skipping"; exit 1; }
echo "$out" | grep -q "\[  SKIPPED \]" || { echo "the test did not skip"; exit 1; }
echo "$out" | grep -q "no pseudo-terminal can be opened" || { echo "the skip gives no reason"; exit 1; }

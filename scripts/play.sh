#!/usr/bin/env bash
# Sets up, builds and starts the game: a window where a display exists, a headless run otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target scorvale
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  echo "No display: running a headless game of 120 seconds." >&2
  exec build/release/app/scorvale --headless --seconds 120
fi
exec build/release/app/scorvale "$@"

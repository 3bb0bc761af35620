#!/usr/bin/env bash
# Installs the built game into a temporary prefix, moves the prefix (an install must not depend on
# where it was first put) and runs the installed binary headless from an unrelated folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
p="$work/moved"
for f in bin/scorvale share/scorvale/Scenes/Start.json share/applications/scorvale.desktop \
         share/icons/hicolor/256x256/apps/scorvale.png share/scorvale/fonts/DejaVuSans.ttf; do
  [ -e "$p/$f" ] || { echo "missing after install: $f"; exit 1; }
done
cd "$work"
"$p/bin/scorvale" --headless --frames 120 --data-dir "$work/data" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
grep -qF "Content folder: $p/share/scorvale" "$work/log" || { echo "the installed game did not use its own content:"; cat "$work/log"; exit 1; }
grep -qF 'Scene `Level1` loaded' "$work/log" || { echo "the installed game did not load its first level:"; cat "$work/log"; exit 1; }
echo "installed game ran from $p"

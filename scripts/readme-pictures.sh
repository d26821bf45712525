#!/usr/bin/env bash
# Makes the README's pictures again (docs/pictures/): the desktop dashboard, a
# scanner and the stock page, light and dark, from the screen runner
# (scripts/screens.sh; SCREENS_PRESET picks its build, release by default).
# The runner's clock starts at 13:30 Nepal time on the last trading day
# (Sunday to Thursday) whose 13:30 has passed, unless TESSARON_STANDIN_NOW
# names another moment, and the stand-in and the application both run on it,
# so the pictures show a moment of a trading session.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d "${TMPDIR:-/tmp}/readme-pictures.XXXXXX")
trap 'rm -rf "$out"' EXIT
bash scripts/screens.sh "$out/pictures" /volume-scanner /stock-detail /home
cat "$out/pictures/clock.txt"
mkdir -p docs/pictures
for theme in light dark; do
  cp "$out/pictures/desktop/$theme/home.png" "docs/pictures/home-$theme.png"
  cp "$out/pictures/desktop/$theme/volume-scanner.png" "docs/pictures/scanner-$theme.png"
  cp "$out/pictures/desktop/$theme/stock-detail.png" "docs/pictures/stock-$theme.png"
done
echo "docs/pictures: $(ls docs/pictures | wc -l) pictures"

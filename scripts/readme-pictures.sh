#!/usr/bin/env bash
# Makes the README's pictures again (docs/pictures/): the desktop dashboard, a
# scanner and the stock page, light and dark, from the screen runner
# (scripts/screens.sh; SCREENS_PRESET picks its build, release by default).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d "${TMPDIR:-/tmp}/readme-pictures.XXXXXX")
trap 'rm -rf "$out"' EXIT
bash scripts/screens.sh "$out" /volume-scanner /stock-detail /home
mkdir -p docs/pictures
for theme in light dark; do
  cp "$out/desktop/$theme/home.png" "docs/pictures/home-$theme.png"
  cp "$out/desktop/$theme/volume-scanner.png" "docs/pictures/scanner-$theme.png"
  cp "$out/desktop/$theme/stock-detail.png" "docs/pictures/stock-$theme.png"
done
echo "docs/pictures: $(ls docs/pictures | wc -l) pictures"

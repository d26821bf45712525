#!/usr/bin/env bash
# Makes the README's pictures again (docs/pictures/): the desktop dashboard, a
# scanner and the stock page, light and dark, from the screen runner
# (scripts/screens.sh; SCREENS_PRESET picks its build, release by default).
# The stand-in's clock starts at 13:30 Nepal time on the last market day
# (Sunday to Thursday) whose 13:30 has passed, unless TESSARON_STANDIN_NOW
# says otherwise, so the pictures show a moment of a trading session.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${TESSARON_STANDIN_NOW:-} ]]; then
  day=$(($(date +%s) + (5 * 60 + 45 - 13 * 60 - 30) * 60)) # Nepal time less 13:30
  while (($(date -u -d "@$day" +%u) >= 5 && $(date -u -d "@$day" +%u) <= 6)); do
    day=$((day - 86400))
  done
  TESSARON_STANDIN_NOW=$(date -u -d "@$day" +%F)T13:30
  export TESSARON_STANDIN_NOW
fi
echo "the stand-in's clock starts at $TESSARON_STANDIN_NOW"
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

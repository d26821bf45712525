#!/usr/bin/env bash
# Makes the README's pictures again (docs/pictures/): the desktop dashboard, a
# scanner and the stock page, light and dark, from the screen runner
# (scripts/screens.sh; SCREENS_PRESET picks its build, release by default).
# The clock starts at 13:30 Nepal time on the last market day (Sunday to
# Thursday) whose 13:30 has passed, unless TESSARON_STANDIN_NOW names another
# moment (Nepal time unless it carries an offset), so the pictures show a
# moment of a trading session. The stand-in and the application both run on
# that clock (libfaketime), as a device and its backend agree on the time, so
# a page that judges "today" or "this year" by the device's clock takes the
# session's day for today, as it would during the session.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${TESSARON_STANDIN_NOW:-} ]]; then
  day=$(($(date +%s) + (5 * 60 + 45 - 13 * 60 - 30) * 60)) # Nepal time less 13:30
  while (($(date -u -d "@$day" +%u) >= 5 && $(date -u -d "@$day" +%u) <= 6)); do
    day=$((day - 86400))
  done
  TESSARON_STANDIN_NOW=$(date -u -d "@$day" +%F)T13:30
fi
moment=$TESSARON_STANDIN_NOW
[[ $moment =~ (Z|[+-][0-9]{2}(:?[0-9]{2})?)$ ]] || moment="$moment+05:45"
epoch=$(date -d "$moment" +%s) || { echo "readme-pictures: '$TESSARON_STANDIN_NOW' is not an ISO-8601 moment" >&2; exit 2; }
echo "the clock starts at $TESSARON_STANDIN_NOW"

if ! dpkg-query -W -f='${Status}' faketime 2>/dev/null | grep -q "install ok installed"; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends faketime
fi
libfaketime=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$' | head -n1)
[[ -f $libfaketime ]] || { echo "readme-pictures: libfaketime.so.1 not found" >&2; exit 1; }

# Built on the real clock; only the runs see the fake one.
preset=${SCREENS_PRESET:-release}
bash scripts/install-deps.sh
bash scripts/configure.sh "$preset"
cmake --build --preset "$preset" --target tessaron app tessaron-standin

# The programs run on the real clock moved to the moment, all by the same
# offset, so they agree however late each starts; the runner's own shell keeps
# the real clock (its time-outs count real seconds). See
# scripts/calendar-sweep.sh for why the monotonic clock stays real.
out=$(mktemp -d "${TMPDIR:-/tmp}/readme-pictures.XXXXXX")
trap 'rm -rf "$out"' EXIT
mkdir "$out/bin"
offset=$((epoch - $(date +%s)))
for program in tessaron tessaron-standin; do
  printf '#!/bin/bash\nLD_PRELOAD=%q FAKETIME=%q FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_FORCE_MONOTONIC_FIX=0 exec %q "$@"\n' \
    "$libfaketime" "$offset" "$PWD/build/$preset/bin/$program" >"$out/bin/$program"
  chmod +x "$out/bin/$program"
done
shown=$(LD_PRELOAD=$libfaketime FAKETIME=$offset date +%s)
((shown >= epoch && shown <= epoch + 10)) || { echo "readme-pictures: the fake clock reads $shown, not $epoch" >&2; exit 1; }
env -u TESSARON_STANDIN_NOW SCREENS_BIN="$out/bin" bash scripts/screens.sh "$out/pictures" /volume-scanner /stock-detail /home
mkdir -p docs/pictures
for theme in light dark; do
  cp "$out/pictures/desktop/$theme/home.png" "docs/pictures/home-$theme.png"
  cp "$out/pictures/desktop/$theme/volume-scanner.png" "docs/pictures/scanner-$theme.png"
  cp "$out/pictures/desktop/$theme/stock-detail.png" "docs/pictures/stock-$theme.png"
done
echo "docs/pictures: $(ls docs/pictures | wc -l) pictures"

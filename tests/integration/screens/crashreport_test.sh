#!/usr/bin/env bash
# The screen runner, when the application dies on the way: its report names the
# page being opened, the one before it and the signal, and the runner fails;
# a plan the application refuses is named.
#   bash crashreport_test.sh BIN_DIR OUT_DIR
set -euo pipefail
bin=$1
out=$2
root=$(cd "$(dirname "$0")/../../.." && pwd)
rm -rf "$out"
mkdir -p "$out"
# The death is asked for: no core file.
ulimit -c 0
status=0
SCREENS_BIN=$bin SCREENS_THEMES=light SCREENS_LAYOUTS=desktop TESSARON_SCREENS_DIE_OPENING=/settings \
  bash "$root/scripts/screens.sh" "$out/screens" /home /settings >"$out/runner.log" 2>&1 || status=$?
expected="fault desktop/light /settings: the application died of SIGSEGV while opening it (after desktop/light /home) (see $out/screens/app.log)"
failed=0
check() {
  if ! "$@"; then
    echo "failed: $*" >&2
    failed=1
  fi
}
check test "$status" -ne 0
check grep -qxF "$expected" "$out/screens/report.txt"
check grep -qxF "$expected" "$out/runner.log"
check grep -q '^picture desktop/light /home ' "$out/screens/report.txt"
if ((failed)); then
  echo "expected: $expected" >&2
  echo "the runner (status $status):" >&2
  cat "$out/runner.log" >&2
  exit 1
fi

# A plan the application refuses: the runner names the refusal, and the
# application, told to stop while it starts, ends without dying.
status=0
SCREENS_BIN=$bin SCREENS_THEMES=light SCREENS_LAYOUTS=desktop,mobile \
  bash "$root/scripts/screens.sh" "$out/refused" /home >"$out/refused.log" 2>&1 || status=$?
check test "$status" -ne 0
check grep -q '^fault start-up: .*plan: line [0-9]*: a layout is "desktop" or "mobile", not "desktop,mobile"$' "$out/refused/report.txt"
check test "$(grep -c '^fault ' "$out/refused/report.txt")" -eq 1
if ((failed)); then
  echo "the runner on a refused plan (status $status):" >&2
  cat "$out/refused.log" >&2
  exit 1
fi

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/check-conflict-markers.sh
python3 scripts/check-layers.py --links
python3 scripts/check-coawait.py
python3 scripts/check-empty-on-failure.py
python3 scripts/check-date-style.py
python3 scripts/check-taps.py
python3 scripts/check-bench-modules.py
python3 scripts/check-doc-links.py
bash scripts/configure.sh ci
cmake --build --preset ci
# The clang check computes while most tests wait (on the stand-in, timers,
# animations): it runs beside them at the lowest priority, so that the tests
# keep the cores they ask for, and its answer comes after theirs.
clang_log=$(mktemp "${TMPDIR:-/tmp}/check-clang-log.XXXXXX")
trap 'rm -f "$clang_log"' EXIT
nice -n 19 bash scripts/check-clang.sh build/ci >"$clang_log" 2>&1 &
clang_check=$!
# Two tests per core keep the cores busy.
tests_status=0
ctest --preset ci -j "$((2 * $(nproc)))" || tests_status=$?
clang_status=0
wait "$clang_check" || clang_status=$?
cat "$clang_log"
exit $((tests_status || clang_status))

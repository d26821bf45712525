#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
python3 scripts/check-layers.py --links
python3 scripts/check-coawait.py
cmake --preset ci >/dev/null
cmake --build --preset ci
bash scripts/check-clang.sh build/ci
# Most tests wait (on the stand-in, timers, animations) more than they compute:
# two per core keep the cores busy.
ctest --preset ci -j "$((2 * $(nproc)))"

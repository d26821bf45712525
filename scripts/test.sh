#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
python3 scripts/check-layers.py --links
cmake --preset ci >/dev/null
cmake --build --preset ci
bash scripts/check-clang.sh build/ci
ctest --preset ci -j "$(nproc)"

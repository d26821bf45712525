#!/usr/bin/env bash
# Fails when a C++ file differs from the repository's clang-format style.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | while read -r f; do [[ -f $f ]] && echo "$f"; done | xargs -r clang-format --dry-run -Werror

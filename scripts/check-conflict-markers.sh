#!/usr/bin/env bash
# Fails naming every line of a tracked text file that is a merge conflict
# marker: a merge left unresolved must not land.
set -euo pipefail
cd "$(dirname "$0")/.."
if git grep -n -I -E '^(<{7}|>{7}|\|{7})( |$)|^={7}$' -- . >&2; then
  echo "unresolved merge conflict markers above" >&2
  exit 1
fi

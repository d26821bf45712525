#!/usr/bin/env bash
# Installs what is missing, builds the application and the local stand-in
# backend, starts the stand-in on a free loopback port (seeding it on first
# use) and runs the application against it, with the arguments given.
# --installed runs the installed `tessaron` instead (only the stand-in is
# built). TESSARON_STANDIN_MARKET (open, closed or auto, the default: Nepal
# market hours) sets the stand-in's session; the stand-in reads
# TESSARON_STANDIN_NOW, its clock's start, itself.
#   bash scripts/run.sh [--installed] [APPLICATION ARGUMENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
installed=0
if [[ ${1:-} == --installed ]]; then
  installed=1
  shift
fi
bash scripts/install-deps.sh
bash scripts/configure.sh release
bin=build/release/bin
if ((installed)); then
  app=$(command -v tessaron) || {
    echo "tessaron is not installed: bash scripts/package.sh && apt install ./build/release/tessaron_*.deb" >&2
    exit 1
  }
  cmake --build --preset release --target tessaron-standin
else
  cmake --build --preset release
  app=$bin/tessaron
fi

data=${TESSARON_STANDIN_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/tessaron-standin}
mkdir -p "$data"
if [[ ! -f $data/.seeded ]]; then
  "$bin/tessaron-standin" seed --data "$data"
  touch "$data/.seeded"
fi

port_file=$(mktemp)
# A new device takes a free device slot without an e-mailed code, so that a
# first run reaches home; the code flow is the stand-in's default elsewhere.
"$bin/tessaron-standin" --data "$data" --port-file "$port_file" --market "${TESSARON_STANDIN_MARKET:-auto}" \
  --new-devices admit >"$data/standin.log" 2>&1 &
standin=$!
trap 'kill "$standin" 2>/dev/null; rm -f "$port_file"' EXIT
for _ in $(seq 1 300); do
  [[ -s $port_file ]] && break
  kill -0 "$standin" 2>/dev/null || { echo "the stand-in backend did not start; see $data/standin.log" >&2; exit 1; }
  sleep 0.1
done
port=$(cat "$port_file")
host=127.0.0.1:$port
echo "Stand-in backend on http://$host (log: $data/standin.log; demo accounts: standin/README.md)"
source scripts/standin-env.sh
use_standin "$host"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display found: running offscreen." >&2
  export QT_QPA_PLATFORM=offscreen
fi
"$app" "$@"

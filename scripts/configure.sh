#!/usr/bin/env bash
# Configures a preset's build folder (build/PRESET) when it has none yet or the
# presets changed since. CMake deletes every target's automoc time stamp on
# each configure run, so configuring an up-to-date folder made the next build
# re-run all moc steps; once configured, a build re-runs CMake by itself when
# a CMake file changes.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
if [[ ! -f build/$preset/build.ninja || CMakePresets.json -nt build/$preset/build.ninja ]]; then
  cmake --preset "$preset" >/dev/null
fi

#!/usr/bin/env bash
# Installs what is missing (clang and its fuzzing runtime), builds the fuzz
# preset and runs every libFuzzer target for SECONDS seconds (60 unless given).
#
# Each target works in its own folder outside the checkout, under
# $TESSARON_FUZZ_DIR (default: ${TMPDIR:-/tmp}/tessaron-fuzz): <target>/corpus
# starts as a copy of the checked-in seeds and keeps what libFuzzer finds for
# the next run; <target>/fuzz.log is the run's output. A crash leaves its
# input beside them as crash-* (or leak-*, timeout-*, oom-*), and the run ends
# with a failure naming the targets.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi
work=${TESSARON_FUZZ_DIR:-${TMPDIR:-/tmp}/tessaron-fuzz}
# The undefined-behaviour checks go on after a report unless told to stop: a
# report ends the run like a crash, so that none passes unseen.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

bash scripts/install-deps.sh
bash scripts/configure.sh fuzz
cmake --build --preset fuzz

bin=build/fuzz/bin
targets=()
for path in "$bin"/*_fuzzer; do
  targets+=("$(basename "$path")")
done
((${#targets[@]})) || { echo "no fuzz targets in $bin" >&2; exit 1; }

failed=()
for target in "${targets[@]}"; do
  corpus=$work/$target/corpus
  mkdir -p "$corpus"
  # The seed folders and regressions that fuzz/<area>/CMakeLists.txt names.
  while IFS= read -r folder; do
    if [[ -d $folder ]]; then
      cp -n "$folder"/* "$corpus"/
    fi
  done <"$bin/$target.seeds"
  log=$work/$target/fuzz.log
  echo "== $target: ${seconds}s from $(find "$corpus" -type f | wc -l) inputs in $corpus"
  if "$bin/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/$target/" \
    "$corpus" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
    echo "   clean: $runs runs, coverage $cov, $(find "$corpus" -type f | wc -l) inputs now"
  else
    echo "   FAILED: see $log" >&2
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "targets that failed: ${failed[*]}" >&2
  exit 1
fi
echo "every target ran clean for ${seconds}s"

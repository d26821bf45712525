#!/usr/bin/env bash
# Measures a cold build as a new machine sees it: clones HEAD into a temporary
# folder, turns the compiler cache off, pins everything to CORES cores and runs
# the README's test command, then prints where the time went.
#   bash scripts/cold-build.sh [CORES]
# COLD_BUILD_CPUS picks the cores (a taskset list, e.g. "4,5"; default the first
# CORES); COLD_BUILD_KEEP=1 keeps the clone; COLD_BUILD_COMMAND replaces the
# test command (e.g. "cmake --preset ci && cmake --build --preset ci").
set -euo pipefail
cores=${1:-2}
cpus=${COLD_BUILD_CPUS:-0-$((cores - 1))}
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-cold.XXXXXX")
if [[ ${COLD_BUILD_KEEP:-0} != 1 ]]; then
  trap 'rm -rf "$work"' EXIT
fi
git clone -q --no-hardlinks "$repo" "$work/src"
git -C "$work/src" checkout -q "$(git -C "$repo" rev-parse HEAD)"
cd "$work/src"
command=${COLD_BUILD_COMMAND:-bash scripts/test.sh}
echo "cold build of $(git rev-parse --short HEAD) in $work/src on cpus $cpus: $command"

log=$work/run.log
start=$(date +%s.%N)
set +e
# Each line stamped as it arrives, so the build and the tests can be told apart.
CCACHE_DISABLE=1 taskset -c "$cpus" bash -c "$command" 2>&1 | while IFS= read -r line; do
  printf '%s %s\n' "$(date +%s.%N)" "$line"
done >"$log"
status=${PIPESTATUS[0]}
set -e
end=$(date +%s.%N)

tests_start=$(awk '/ Test project /{print $1; exit}' "$log")
tests_start=${tests_start:-$end}
tail -n 25 "$log" | cut -d' ' -f2-
echo
awk -v s="$start" -v t="$tests_start" -v e="$end" 'BEGIN {
  printf "wall: build %.1f min, tests %.1f s, all %.1f min\n", (t - s) / 60, e - t, (e - s) / 60 }'

ninja_log=$(find build -maxdepth 2 -name .ninja_log | head -n 1)
if [[ -n $ninja_log ]]; then
  lines=$(find src standin tests \( -name '*.cpp' -o -name '*.h' -o -name '*.qml' \) -print0 | xargs -0 cat | wc -l)
  # Latest entry per output; several outputs of one step share its time.
  awk -v lines="$lines" -F'\t' '
    !/^#/ { key = $1 "\t" $2 "\t" $5; if (!(key in seen)) { seen[key] = 1; secs = ($2 - $1) / 1000; steps += secs
              if ($4 ~ /\.o$/) compile += secs; n++ } }
    END { printf "steps: %d, summed %.0f s, of them compiling object files %.0f s\n", n, steps, compile
          printf "source: %d lines (src, standin, tests); %.1f step seconds per 1,000 lines (%.1f compiling)\n",
                 lines, steps / (lines / 1000), compile / (lines / 1000) }' "$ninja_log"
  # Where the step time goes: by kind of step and by target (CMakeFiles/<target>.dir).
  awk -F'\t' '
    !/^#/ { key = $1 "\t" $2 "\t" $5; if (key in seen) next; seen[key] = 1
            secs = ($2 - $1) / 1000; out = $4; total += secs; kind = "other steps"
            if (out ~ /\/Unity\/unity_[0-9]+_cxx\.cxx\.o$/) kind = "unity batches"
            else if (out ~ /mocs_compilation\.cpp\.o$/) kind = "moc collection files"
            else if (out ~ /\.o$/) kind = "other object files"
            else if (out ~ /_autogen\/timestamp$/) kind = "moc and its scans"
            else if (out ~ /\.a$/) kind = "static libraries"
            else if (out ~ /^bin\/[^\/]+$/ || out ~ /\.so$/) kind = "links"
            byKind[kind] += secs; count[kind]++
            if (match(out, /CMakeFiles\/[^\/]+\.dir\//)) byTarget[substr(out, RSTART + 11, RLENGTH - 16)] += secs }
    END { printf "step seconds by kind:\n"
          for (k in byKind) printf "%8.0f s %5.1f %%  %5d steps  %s\n", byKind[k], 100 * byKind[k] / total, count[k], k | "sort -rn"
          close("sort -rn")
          print "targets with the most step seconds:"
          for (t in byTarget) printf "%8.1f s  %s\n", byTarget[t], t | "sort -rn | head -n 12"
          close("sort -rn | head -n 12") }' "$ninja_log"
  echo "slowest steps:"
  awk -F'\t' '!/^#/ { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' "$ninja_log" | sort -rn | awk 'NR <= 20' # all of it read: no broken pipe under pipefail
fi
echo "exit status $status"
exit "$status"

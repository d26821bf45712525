#!/usr/bin/env bash
# Cold start-up time of the host program over several fresh processes: from
# process start to the first frame the window renders, and to the first frame
# that shows the application (its root view on the first route, the start-up
# splash); prints each run and the medians in ms.
#
#   bench/startup/measure_startup.sh [path/to/tessaron] [runs]
#
# Runs offscreen unless QT_QPA_PLATFORM says otherwise. With DROP_CACHES=1
# (needs root) the page cache is dropped before every run for a truly cold
# start. The native log goes to a throw-away folder.
set -euo pipefail

binary=${1:-build/bench/bin/tessaron}
runs=${2:-7}
timeout_s=${TIMEOUT_S:-30}

if [[ ! -x $binary ]]; then
    echo "no host program at $binary (build the 'tessaron' and 'app' targets first)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export TESSARON_STARTUP_TRACE=1
export APPDATA=$work/appdata
mkdir -p "$APPDATA"

results=()
roots=()
for ((run = 1; run <= runs; run++)); do
    if [[ ${DROP_CACHES:-0} == 1 ]]; then
        sync
        echo 3 >/proc/sys/vm/drop_caches
    fi
    err=$work/stderr.$run
    : >"$err"
    start_us=${EPOCHREALTIME/[.,]/}
    "$binary" 2>"$err" >/dev/null &
    pid=$!

    frame_ms=
    root_ms=
    deadline=$((SECONDS + timeout_s))
    while ((SECONDS < deadline)); do
        if [[ -z $frame_ms ]] && line=$(grep -m1 '^tessaron-startup first-frame-epoch-ms ' "$err"); then
            frame_ms=${line##* }
        fi
        if line=$(grep -m1 '^tessaron-startup root-frame-epoch-ms ' "$err"); then
            root_ms=${line##* }
            break
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.01
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # Both lines can come between two looks: the window's is read again.
    if [[ -z $frame_ms ]] && line=$(grep -m1 '^tessaron-startup first-frame-epoch-ms ' "$err"); then
        frame_ms=${line##* }
    fi

    if [[ -z $frame_ms || -z $root_ms ]]; then
        echo "run $run: no first frame of the application within ${timeout_s}s; host output:" >&2
        cat "$err" >&2
        exit 1
    fi
    elapsed=$(awk -v f="$frame_ms" -v s="$start_us" 'BEGIN { printf "%.1f", f - s / 1000 }')
    root=$(awk -v f="$root_ms" -v s="$start_us" 'BEGIN { printf "%.1f", f - s / 1000 }')
    echo "run $run: window ${elapsed} ms, application ${root} ms"
    results+=("$elapsed")
    roots+=("$root")
done

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "median time to the window's first frame over $runs runs: $(median "${results[@]}") ms"
echo "median time to the application's first frame over $runs runs: $(median "${roots[@]}") ms"

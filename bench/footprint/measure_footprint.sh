#!/usr/bin/env bash
# The running application's footprint: the demo user signed in on home, the
# stand-in's market open (live events every 3 s), then closed; offscreen and,
# with WINDOW=1, also in a window under Xvfb with software rendering. Prints,
# for each case: the window's first frame, the application's first frame (its
# root view) and home shown (ms from process start), resident
# memory at 10/30/60/120 s (at 120 s also split into anonymous and file pages),
# its peak, the thread count, and the CPU used over
# the quiet minute from 60 to 120 s (% of one core).
#
#   bench/footprint/measure_footprint.sh [BUILD_DIR]
#
# Builds nothing: BUILD_DIR (default build/bench, the bench preset) must hold
# bin/tessaron, bin/data/app.so and bin/tessaron-standin. The application and
# the stand-in run pinned to CPUS (default 11-12); MARKETS ("open closed")
# picks the sessions. Everything runs in a throw-away folder: a seeded
# stand-in on a loopback port and a profile of the application's own;
# LOGS=DIR keeps each case's application log there, and its memory map at
# 120 s (smaps). TOUR=1 adds, market open
# and offscreen, a case that first opens every registered page (the screen
# runner's "hold home after routes") and then measures home as above, from
# the moment home is shown again (+10/+30/+60/+120 s).
#
# Then, market open and offscreen, a returning user's start: a first start
# signs in with the password and leaves its session behind, then STARTS
# (default 7) further starts in the same profile restore it and go home by
# themselves (the screen runner's "hold home restored"); prints each start's
# home frame (the first frame that shows home) and home settled (its loads
# done), ms from process start, and their medians as "home shown, restored
# session". The platform keyring is the one thing replaced: the runner's own
# store, kept in this run's throw-away folder and sealed with a key that only
# this script's environment holds. STARTS=0 skips it.
#
# FRAMES=1 adds, market open, the frames drawn at rest: every
# page with a live dot (FRAME_ROUTES) is opened in each layout (FRAME_LAYOUTS,
# default "desktop mobile") and, settled, its window's frames are counted over
# FRAME_SECONDS (default 60), in-app notification banners held off and an
# announcement pop-up closed (one arriving is an event, not rest), with the
# CPU the application used meanwhile (% of one core: home's is the figure of
# CPU at rest); WINDOW=1 counts in a window too. The script fails when a page
# draws more than 5 a second. MARKETS= STARTS=0 FRAMES=1 runs that alone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/standin-env.sh"

build=${1:-build/bench}
bin=$build/bin
cpus=${CPUS:-11-12}
markets=${MARKETS-open closed}
displays=offscreen
[[ ${WINDOW:-0} == 1 ]] && displays="offscreen window"
samples=(10 30 60 120)
quiet_from=60
quiet_to=120

for program in "$bin/tessaron" "$bin/tessaron-standin"; do
  if [[ ! -x $program ]]; then
    echo "no $program (cmake --preset bench && cmake --build --preset bench --target tessaron app tessaron-standin)" >&2
    exit 2
  fi
done
if [[ $displays == *window* ]] && ! command -v xvfb-run >/dev/null; then
  echo "WINDOW=1 needs xvfb-run (bash scripts/install-deps.sh)" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-footprint.XXXXXX")
standin=
app=
app_pid=
xvfb=
stop() {
  # xvfb-run, ended from outside, leaves its X server running.
  for pid in $app_pid $app $xvfb $standin; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  app_pid=
  app=
  xvfb=
  standin=
}
trap 'stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
ticks=$(getconf CLK_TCK)

# As scripts/screens.sh: a fresh demo password; each case gets a freshly
# seeded data folder, so that no case sees what an earlier one left there
# (its device among them).
TESSARON_STANDIN_DEMO_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
export TESSARON_STANDIN_DEMO_PASSWORD

start_standin() { # market data
  rm -f "$work/port"
  taskset -c "$cpus" "$bin/tessaron-standin" seed --data "$2" --password-iterations 1000 \
    >"$work/standin.log" 2>&1
  taskset -c "$cpus" "$bin/tessaron-standin" --data "$2" --port-file "$work/port" \
    --market "$1" --open-at 13:30 --new-devices admit >>"$work/standin.log" 2>&1 &
  standin=$!
  for _ in $(seq 1 300); do
    [[ -s $work/port ]] && break
    kill -0 "$standin" 2>/dev/null || { echo "the stand-in did not start; see its log:" >&2; cat "$work/standin.log" >&2; exit 1; }
    sleep 0.1
  done
  [[ -s $work/port ]] || { echo "the stand-in did not start within 30 s" >&2; exit 1; }
  local host=127.0.0.1:$(cat "$work/port")
  use_standin "$host"
}

field() { # pid name: a /proc/PID/status value (kB for memory)
  awk -v name="$2:" '$1 == name { print $2 }' "/proc/$1/status"
}
cpu_ticks() { # pid: user + system time of the process, all its threads
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}
since_start_ms() { # epoch ms, start in us
  awk -v e="$1" -v s="$2" 'BEGIN { printf "%.0f", e - s / 1000 }'
}

start_app() { # case plan display log; sets app and start_us
  local case=$1 plan=$2 display=$3
  local launcher=()
  [[ $display == window ]] && launcher=(xvfb-run -a -s "-screen 0 1600x1000x24")
  start_us=${EPOCHREALTIME/[.,]/}
  (
    unset DBUS_SESSION_BUS_ADDRESS
    export HOME=$case/profile XDG_DATA_HOME=$case/profile/data XDG_CONFIG_HOME=$case/profile/config
    export XDG_CACHE_HOME=$case/profile/cache APPDATA=$case/profile/appdata
    export TESSARON_SCREENS=$plan TESSARON_STARTUP_TRACE=1
    if [[ $display == window ]]; then
      export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
      # xvfb-run keeps its X authority in a folder of TMPDIR, left behind when
      # it is ended from outside: in the case's folder it goes with the run.
      export TMPDIR=$case
    else
      export QT_QPA_PLATFORM=offscreen
    fi
    exec "${launcher[@]}" taskset -c "$cpus" "$bin/tessaron"
  ) >"$4" 2>&1 &
  app=$!
}

run_case() { # market display [tour]
  local market=$1 display=$2 tour=${3:-} case=$work/$1-$2${3:+-tour}
  mkdir -p "$case/profile" "$case/out"
  printf 'output %s\naccount demo@tessaron.app\nhold home%s\n' "$case/out" "${tour:+ after routes}" >"$case/plan"
  start_standin "$market" "$case/standin"
  local start_us
  start_app "$case" "$case/plan" "$display" "$case/app.log"
  # Under xvfb-run the application is a child of the wrapper.
  app_pid=$app
  if [[ $display == window ]]; then
    app_pid=
    for _ in $(seq 1 300); do
      app_pid=$(pgrep -x tessaron -P "$app" || true)
      xvfb=$(pgrep -x Xvfb -P "$app" || true)
      [[ -n $app_pid ]] && break
      sleep 0.1
    done
    [[ -n $app_pid ]] || { echo "$market/$display: the application did not start; see its log:" >&2; cat "$case/app.log" >&2; exit 1; }
  fi
  local pid=$app_pid

  # A tour counts from the moment home is shown again.
  local from_us=$start_us
  if [[ -n $tour ]]; then
    for _ in $(seq 1 9000); do
      grep -q '^home shown at epoch ms ' "$case/out/report.txt" 2>/dev/null && break
      kill -0 "$pid" 2>/dev/null || { echo "$market/$display: the application ended; see its log:" >&2; cat "$case/app.log" >&2; exit 1; }
      sleep 0.2
    done
    from_us=${EPOCHREALTIME/[.,]/}
  fi
  local rss=() cpu_from= cpu_to= elapsed split=
  for at in "${samples[@]}"; do
    while :; do
      elapsed=$(((${EPOCHREALTIME/[.,]/} - from_us) / 1000000))
      ((elapsed >= at)) && break
      kill -0 "$pid" 2>/dev/null || { echo "$market/$display: the application ended; see its log:" >&2; cat "$case/app.log" >&2; exit 1; }
      sleep 0.2
    done
    rss+=("$(($(field "$pid" VmRSS) / 1024))")
    ((at == quiet_to)) && split="$(($(field "$pid" RssAnon) / 1024))/$(($(field "$pid" RssFile) / 1024))"
    if ((at == quiet_to)) && [[ -n ${LOGS:-} ]]; then
      mkdir -p "$LOGS"
      cp "/proc/$pid/smaps" "$LOGS/$market-$display${tour:+-tour}.smaps"
    fi
    ((at == quiet_from)) && cpu_from=$(cpu_ticks "$pid")
    ((at == quiet_to)) && cpu_to=$(cpu_ticks "$pid")
  done
  local peak=$(($(field "$pid" VmHWM) / 1024)) threads
  threads=$(field "$pid" Threads)
  local cpu
  cpu=$(awk -v a="$cpu_from" -v b="$cpu_to" -v t="$ticks" -v s=$((quiet_to - quiet_from)) \
    'BEGIN { printf "%.1f", (b - a) / t / s * 100 }')
  stop
  if [[ -n ${LOGS:-} ]]; then
    mkdir -p "$LOGS"
    cp "$case/app.log" "$LOGS/$market-$display${tour:+-tour}.log"
  fi

  local frame= root= home=
  if line=$(grep -m1 '^tessaron-startup first-frame-epoch-ms ' "$case/app.log"); then
    frame=$(since_start_ms "${line##* }" "$start_us")
  fi
  if line=$(grep -m1 '^tessaron-startup root-frame-epoch-ms ' "$case/app.log"); then
    root=$(since_start_ms "${line##* }" "$start_us")
  fi
  if line=$(grep -m1 '^home shown at epoch ms ' "$case/out/report.txt" 2>/dev/null); then
    home=$(since_start_ms "${line##* }" "$start_us")
  fi
  if grep -q '^fault ' "$case/out/report.txt" 2>/dev/null; then
    echo "$market/$display: the application reported faults:" >&2
    grep '^fault ' "$case/out/report.txt" >&2
  fi
  printf '%-7s %-9s first frame %5s ms  application %5s ms  home shown %5s ms  RSS MB %s  anon/file %s MB  peak %s MB  threads %s  CPU %s %%\n' \
    "$market" "${display}${tour:+ +tour}" "${frame:-?}" "${root:-?}" "${home:-?}" "$(IFS=/; echo "${rss[*]}")" "$split" "$peak" "$threads" "$cpu"
}

median() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.0f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One start of the restored-session series, to its "session kept" line;
# sets figures to "FRAME SETTLED" (ms from process start).
restored_start() { # case plan out label
  local case=$1 out=$3 start_us
  rm -rf "$out"
  start_app "$case" "$2" offscreen "$case/app-$4.log"
  app_pid=$app
  for _ in $(seq 1 600); do
    grep -q '^session kept' "$out/report.txt" 2>/dev/null && break
    grep -q '^fault ' "$out/report.txt" 2>/dev/null && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
  app_pid=
  [[ -n ${LOGS:-} ]] && mkdir -p "$LOGS" && cp "$case/app-$4.log" "$LOGS/restored-$4.log"
  if grep -q '^fault ' "$out/report.txt" 2>/dev/null || ! grep -q '^session kept' "$out/report.txt" 2>/dev/null; then
    echo "restored session, start $4: no home; the report and the log:" >&2
    cat "$out/report.txt" "$case/app-$4.log" >&2 2>/dev/null || true
    exit 1
  fi
  local frame home
  frame=$(since_start_ms "$(awk '/^home frame at epoch ms / { print $NF; exit }' "$out/report.txt")" "$start_us")
  home=$(since_start_ms "$(awk '/^home shown at epoch ms / { print $NF; exit }' "$out/report.txt")" "$start_us")
  figures="$frame $home"
}

run_restored() {
  local case=$work/restored starts=$1
  mkdir -p "$case/profile"
  # Seals the runner's store; never written anywhere.
  TESSARON_SCREENS_STORE_KEY=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  export TESSARON_SCREENS_STORE_KEY
  start_standin open "$case/standin"
  local store=$case/runner-store
  printf 'output %s\naccount demo@tessaron.app\nhold home\nstore %s\n' "$case/out" "$store" >"$case/first.plan"
  printf 'output %s\naccount demo@tessaron.app\nhold home restored\nstore %s\n' "$case/out" "$store" >"$case/again.plan"
  local frames=() homes=() figures
  restored_start "$case" "$case/first.plan" "$case/out" 0
  printf 'signed in with the password: home frame %5s ms  home settled %5s ms\n' ${figures}
  for ((n = 1; n <= starts; n++)); do
    restored_start "$case" "$case/again.plan" "$case/out" "$n"
    printf 'restored start %2d:          home frame %5s ms  home settled %5s ms\n' "$n" ${figures}
    frames+=("${figures% *}")
    homes+=("${figures#* }")
  done
  printf 'home shown, restored session (median of %s starts): home frame %s ms  home settled %s ms\n' \
    "$starts" "$(median "${frames[@]}")" "$(median "${homes[@]}")"
  stop
  unset TESSARON_SCREENS_STORE_KEY
}

# The frames each page draws at rest, market open; fails above 5 a second.
run_frames() { # display
  local display=$1 case=$work/frames-$1 seconds=${FRAME_SECONDS:-60} limit=5
  local routes=${FRAME_ROUTES:-/home /volume-scanner /stock-detail /portfolio /portfolio-v3 /workspace}
  mkdir -p "$case/profile" "$case/out"
  {
    printf 'output %s\naccount demo@tessaron.app\nframes %s %s\n' "$case/out" "$seconds" "${FRAME_LAYOUTS:-desktop mobile}"
    printf 'route %s\n' $routes
  } >"$case/plan"
  start_standin open "$case/standin"
  local start_us
  start_app "$case" "$case/plan" "$display" "$case/app.log"
  app_pid=$app
  for _ in $(seq 1 100000); do
    grep -q '^done: ' "$case/out/report.txt" 2>/dev/null && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.5
  done
  wait "$app" 2>/dev/null || true
  app=
  app_pid=
  stop
  [[ -n ${LOGS:-} ]] && mkdir -p "$LOGS" && cp "$case/app.log" "$LOGS/frames-$display.log"
  if grep -q '^fault ' "$case/out/report.txt" 2>/dev/null; then
    echo "frames: the application reported faults:" >&2
    grep '^fault ' "$case/out/report.txt" >&2
  fi
  grep -q '^frames ' "$case/out/report.txt" 2>/dev/null || {
    echo "frames: nothing was counted; the report and the log:" >&2
    cat "$case/out/report.txt" "$case/app.log" >&2 2>/dev/null || true
    exit 1
  }
  echo "frames drawn at rest, market open, $display, over ${seconds} s (limit ${limit} a second):"
  awk -v limit="$limit" '/^frames / {
      sub(/:$/, "", $3); rate = $4 / $6
      printf "  %-8s %-24s %6d frames  %5.2f a second  CPU %5s %%%s\n", $2, $3, $4, rate, $9, (rate > limit ? "  OVER" : "")
      if (rate > limit) over = 1
    } END { exit over }' "$case/out/report.txt" || frames_over=1
}

echo "RSS at ${samples[*]} s; CPU over ${quiet_from}-${quiet_to} s, % of one core; pinned to $cpus"
for market in $markets; do
  for display in $displays; do
    run_case "$market" "$display"
  done
done
[[ ${TOUR:-0} == 1 ]] && run_case open offscreen tour
starts=${STARTS:-7}
((starts > 0)) && run_restored "$starts"
frames_over=0
if [[ ${FRAMES:-0} == 1 ]]; then
  for display in $displays; do
    run_frames "$display"
  done
fi
if ((frames_over)); then
  echo "a page draws more than 5 frames a second at rest" >&2
  exit 1
fi

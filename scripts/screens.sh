#!/usr/bin/env bash
# Pictures of the application's pages, a developer tool. Builds the application
# and the local stand-in backend, starts the stand-in in a temporary data
# folder (seeded, market forced open), runs the application offscreen signed in
# as the demo user, opens each route in the desktop layout (1440x900) and the
# mobile one (412x915), "/splash" held as everybody first sees it before it
# moves on, waits for its loads to settle (no spinner or skeleton running, no
# chart loading or fading in in sight), with motion reduced so figures stand at
# their value rather than counting up, and saves
#   OUT_DIR/desktop/<theme>/<route>.png and OUT_DIR/mobile/<theme>/<route>.png
# with OUT_DIR/report.txt (one line per picture or fault, one as each page
# begins to open, one per picture that shows the router's placeholder for a
# page not added yet, a "formats" line per picture counting the number
# formats its texts show, so a mix shows, and a fault per figure set against
# the money style: "Rs.", grouping by threes, "0.7 K", "1487.14") and the logs
# of both programs beside them.
#
#   bash scripts/screens.sh [--all] OUT_DIR [ROUTE...]
#
# Without ROUTEs: every route whose page is registered; --all: every route.
# A ROUTE is a path ("/stock-detail"; required parameters get sample values)
# or a whole location ("/stock-detail?symbol=NICA"); a route that takes an
# in-memory object adds "with", a QML module and an expression that makes it:
#   '/indicator-chart with Tessaron.Chart IndicatorChartConfigs.rsi(14, "")'
# "LOCATION>PageName" pushes a registered page that has no route over it
# ("/settings>AccountDevicesPage"); "...#ObjectName" scrolls the page until the
# item of that name shows ("/services#grid:Stock Scanner"). " set NAME MODULE
# OBJECT" after a route makes a QML object that sets the application up before
# the page opens and is destroyed after its picture, which gets "_NAME":
#   '/home set candle Tessaron.Chart ChartStyleWatch { Component.onCompleted:
#    value.candle = true; Component.onDestruction: value.candle = false }'
# An object that declares "page" is handed the page once it shows, for a state
# only the page's own controls reach (the default plan pictures the paper
# terminal so, with a scrip picked: "torva-paper-trading_scrip").
# No announcement pop-up shows in a picture unless " +announcement" ends the
# route ('/home +announcement': the pop-up open over home, as after an hour
# away; the picture gets "_announcement").
# Pictures are taken in the order named. Fails, naming the route
# and the message, when a page prints a QML warning or error (an item's own
# complaint of its use too: "QQuickItem: Cannot set ..."), does not open or
# does not settle within 10 s, shows "NaN", "undefined", "null", "[object"
# or a raw page name in its text, or shows a chart that draws no bar with no
# word of why (an empty frame); and when the application dies before it is
# done, naming the route it was opening and the signal ("fault desktop/dark
# /home: the application died of SIGSEGV while opening it"). SCREENS_PRESET
# picks the build preset (release), SCREENS_BIN a folder of programs already
# built to run as they are (nothing is installed or built), SCREENS_THEMES the
# looks ("light dark" by default), SCREENS_LAYOUTS the layouts ("desktop
# mobile" by default; "desktop" opens each page in the desktop layout only,
# light then dark, as the test command does),
# SCREENS_MARKET the stand-in's session ("open" by default, "closed"),
# SCREENS_BREADTH the stand-in's market breadth ("risk-on", "risk-off"; its own reading by default),
# SCREENS_ACCOUNT=admin signs in as the seeded admin (the console's pages) instead of the demo user; the
# password is TESSARON_STANDIN_DEMO_PASSWORD when set, else
# a fresh one for this run (the admin's too in an admin run).
# Both programs run on one clock (libfaketime), as a device and its backend
# agree on the time: it starts at 13:30 Nepal time (15:30 with the market
# closed) on the last trading day whose hour has passed, unless
# TESSARON_STANDIN_NOW names another moment (Nepal time unless it carries an
# offset), so that every picture shows one moment of one market day.
set -euo pipefail

usage() {
  sed -n '/^#   bash/p' "$0" | sed 's/^#   //'
}

all=0
args=()
for arg; do
  case $arg in
    --all) all=1 ;;
    -h | --help) usage; exit 0 ;;
    -*) echo "unknown option $arg" >&2; usage >&2; exit 2 ;;
    *) args+=("$arg") ;;
  esac
done
if ((${#args[@]} == 0)); then
  usage >&2
  exit 2
fi
out=$(realpath -m "${args[0]}")
routes=("${args[@]:1}")
if ((all && ${#routes[@]})); then
  echo "--all and a list of routes exclude each other" >&2
  exit 2
fi

cd "$(dirname "$0")/.."
if [[ -n ${SCREENS_BIN:-} ]]; then
  bin=$SCREENS_BIN
  for program in tessaron tessaron-standin; do
    [[ -x $bin/$program ]] || { echo "$bin holds no $program" >&2; exit 2; }
  done
else
  preset=${SCREENS_PRESET:-release}
  bash scripts/install-deps.sh
  bash scripts/configure.sh "$preset"
  cmake --build --preset "$preset" --target tessaron app tessaron-standin
  bin=build/$preset/bin
fi

libfaketime=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n1 || true)
[[ -f $libfaketime ]] || { echo "libfaketime.so.1 not found: apt-get install faketime" >&2; exit 2; }
market=${SCREENS_MARKET:-open}
[[ $market == closed ]] && hour=15:30 || hour=13:30
named=${TESSARON_STANDIN_NOW:-}
unset TESSARON_STANDIN_NOW

mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-screens.XXXXXX")
standin=
app=
cleanup() {
  for pid in $app $standin; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
started=$SECONDS

# The clock's start as seconds since the epoch: a named moment, else the hour
# on the last day, Sunday to Thursday, whose hour has passed in Nepal.
moment_of() {
  local moment=$1
  [[ $moment =~ (Z|[+-][0-9]{2}(:?[0-9]{2})?)$ ]] || moment="$moment+05:45"
  date -d "$moment" +%s 2>/dev/null || { echo "'$1' is not an ISO-8601 moment" >&2; exit 2; }
}
if [[ -n $named ]]; then
  epoch=$(moment_of "$named")
else
  day=$(($(date +%s) + 5 * 3600 + 45 * 60 - $(moment_of "1970-01-01T$hour+00:00")))
  while (($(date -u -d "@$day" +%u) >= 5 && $(date -u -d "@$day" +%u) <= 6)); do
    day=$((day - 86400))
  done
  epoch=$(moment_of "$(date -u -d "@$day" +%F)T$hour")
fi

# The programs run on the real clock moved to the moment, all by the same
# offset, so they agree however late each starts; this shell keeps the real
# clock (its time-outs count real seconds). Only the wall clock is moved: see
# scripts/calendar-sweep.sh for why the monotonic one stays real.
on_clock() {
  printf '#!/bin/bash\nLD_PRELOAD=%q FAKETIME=%q FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_FORCE_MONOTONIC_FIX=0 exec %q "$@"\n' \
    "$libfaketime" "$(printf '%+d' $((epoch - $(date +%s))))" "$(realpath "$bin/$1")" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
set_clock() {
  epoch=$1
  mkdir -p "$work/bin"
  on_clock tessaron
  on_clock tessaron-standin
  local shown
  shown=$(LD_PRELOAD=$libfaketime FAKETIME=$(printf '%+d' $((epoch - $(date +%s)))) date +%s)
  ((shown >= epoch && shown <= epoch + 10)) || { echo "the fake clock reads $shown, not $epoch" >&2; exit 1; }
}
set_clock "$epoch"

# The stand-in: its own data folder, seeded, the market open.
if [[ -z ${TESSARON_STANDIN_DEMO_PASSWORD:-} ]]; then
  TESSARON_STANDIN_DEMO_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
fi
export TESSARON_STANDIN_DEMO_PASSWORD
case ${SCREENS_ACCOUNT:-demo} in
  demo) account=demo@tessaron.app ;;
  admin) account=admin@tessaron.app; export TESSARON_STANDIN_ADMIN_PASSWORD=$TESSARON_STANDIN_DEMO_PASSWORD ;;
  *) echo "SCREENS_ACCOUNT is demo or admin, not $SCREENS_ACCOUNT" >&2; exit 2 ;;
esac
start_standin() {
  rm -rf "$work/standin" "$work/port"
  "$work/bin/tessaron-standin" seed --data "$work/standin" --password-iterations 1000 >"$out/standin.log" 2>&1
  "$work/bin/tessaron-standin" --data "$work/standin" --port-file "$work/port" --market "$market" --open-at 13:30 \
    --new-devices admit >>"$out/standin.log" 2>&1 &
  standin=$!
  for _ in $(seq 1 300); do
    [[ -s $work/port ]] && break
    kill -0 "$standin" 2>/dev/null || { echo "the stand-in backend did not start; see $out/standin.log" >&2; exit 1; }
    sleep 0.1
  done
  [[ -s $work/port ]] || { echo "the stand-in backend did not start within 30 s; see $out/standin.log" >&2; exit 1; }
}
start_standin
# A public holiday has no session: the clock moves to the trading day before,
# the one the stand-in's market shows.
if [[ -z $named ]]; then
  market_day=$(curl -fsS "http://127.0.0.1:$(cat "$work/port")/__standin/market" | jq -r .marketDay)
  if [[ $market_day != "$(date -u -d "@$((epoch + 5 * 3600 + 45 * 60))" +%F)" ]]; then
    kill "$standin" 2>/dev/null || true
    wait "$standin" 2>/dev/null || true
    set_clock "$(moment_of "${market_day}T$hour")"
    start_standin
  fi
fi
echo "the clock starts at $(TZ=Asia/Kathmandu date -d "@$epoch" '+%F %H:%M') Nepal time" >"$out/clock.txt"
host=127.0.0.1:$(cat "$work/port")
source scripts/standin-env.sh
use_standin "$host"
if [[ -n ${SCREENS_BREADTH:-} ]]; then
  curl -fsS -X POST -H 'Content-Type: application/json' -d "{\"state\": \"$SCREENS_BREADTH\"}" \
    "http://$host/__standin/strategies/breadth" >/dev/null
fi

# What the application pictures (see src/app/startup/screenplan.h).
{
  echo "output $out"
  echo "account $account"
  echo "themes ${SCREENS_THEMES:-light dark}"
  echo "layouts ${SCREENS_LAYOUTS:-desktop mobile}"
  if ((${#routes[@]})); then
    printf 'route %s\n' "${routes[@]}"
  elif ((all)); then
    echo "routes all"
  else
    echo "routes registered"
  fi
} >"$work/plan"
rm -f "$out/report.txt"

# The application in a profile of its own: the developer's saved session,
# settings and keychain stay untouched.
mkdir -p "$work/profile"
(
  unset DBUS_SESSION_BUS_ADDRESS
  export HOME=$work/profile XDG_DATA_HOME=$work/profile/data XDG_CONFIG_HOME=$work/profile/config
  export XDG_CACHE_HOME=$work/profile/cache APPDATA=$work/profile/appdata
  export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TESSARON_SCREENS=$work/plan
  exec "$work/bin/tessaron"
) >"$out/app.log" 2>&1 &
app=$!

# The page the application was opening: the last line it wrote before it began
# to ("opening desktop/dark /home"), or, with 2, the one before that.
opening() {
  [[ -f $report ]] || return 0
  sed -n 's/^opening //p' "$report" | tail -n "$1" | head -n 1
}

# A fault of the run itself, beside the application's own.
run_fault() {
  echo "fault $1" >>"$report"
}

# Every step of the application has its own bound; here, a run that writes
# no line for two minutes is stopped.
report=$out/report.txt
quiet_limit=120
stopped=0
last_size=-1
last_change=$SECONDS
while kill -0 "$app" 2>/dev/null; do
  size=$(stat -c %s "$report" 2>/dev/null || echo 0)
  if ((size != last_size)); then
    last_size=$size
    last_change=$SECONDS
  elif ((SECONDS - last_change > quiet_limit)); then
    stopped=1
    kill "$app" 2>/dev/null || true
    break
  fi
  sleep 0.2
done
status=0
wait "$app" || status=$?
app=

# Bash gives a program that a signal ended the status 128 + the signal's number.
if ((status > 128)); then
  how="died of SIG$(kill -l $((status - 128)) 2>/dev/null || echo $((status - 128)))"
else
  how="exited with status $status"
fi
where=$(opening 1)
if ((stopped)); then
  run_fault "${where:-start-up}: the application wrote nothing for ${quiet_limit} s; stopped (see $out/app.log)"
elif ! grep -q '^done: ' "$report" 2>/dev/null; then
  # A plan the application refuses is named by the application itself.
  refused=$(grep -m 1 -F "screens: $work/plan: " "$out/app.log" | cut -d' ' -f2- || true)
  if [[ -z $where ]]; then
    [[ -z $refused ]] || run_fault "start-up: $refused"
    if [[ -z $refused ]] || ((status > 128)); then
      run_fault "start-up: the application $how before it opened a page (see $out/app.log)"
    fi
  else
    before=$(opening 2)
    after=
    [[ $before == "$where" ]] || after=" (after $before)"
    run_fault "$where: the application $how while opening it$after (see $out/app.log)"
  fi
elif ((status > 128)); then
  run_fault "quit: the application $how after it was done (see $out/app.log)"
fi
grep -v -e '^picture ' -e '^formats ' -e '^opening ' "$report" || true
echo "$(grep -c '^picture ' "$report" || true) pictures in $out ($((SECONDS - started)) s)"
grep -q '^fault ' "$report" && exit 1
exit 0

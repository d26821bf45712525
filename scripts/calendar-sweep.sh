#!/usr/bin/env bash
# Runs the integration test programs (build/ci/bin/*_integration_tests) under
# libfaketime at a table of moments and device zones, side by side, and prints
# which tests fail where. The stand-in's simulated market follows the calendar
# (trading days, closes, signals, the session in Nepal time, holidays), so a
# rule that is right today can be wrong on a Friday, a holiday or a year end.
#
#   bash scripts/calendar-sweep.sh [--quick] [-R PATTERN] [-F FILTER] [-j JOBS]
#                                  [-o DIR] [-t SECONDS] [MOMENT[@TZ]...]
#
# MOMENT[@TZ]  replaces the table: an ISO-8601 moment, Nepal time unless it
#              carries an offset (Z, +05:45, -0500), then @ and the device's zone
#              (an IANA name; Asia/Kathmandu when left out):
#                2027-01-03T11:00               Nepal time, device in Nepal
#                2027-01-03T14:59@America/New_York
#                2027-01-02T18:30Z@Pacific/Kiritimati
#              The printed table names every case this way, ready to repeat.
# --quick      8 representative cases of the table (marked q) instead of all.
# -R PATTERN   an extended regular expression: the programs whose name it
#              matches (as ctest -R does), and in the other programs the tests
#              whose PROGRAM/Suite.Test it matches
#              (-R scan, -R 'scan_integration_tests/ClosedMarket', -R 'Smc|Trend').
# -F FILTER    a gtest filter every chosen program runs with ('*Holiday*:-*Slow*').
# -j JOBS      runs at once (default: nproc).
# -o DIR       output folder (default: a new one under ${TMPDIR:-/tmp}); one
#              folder per case holds each run's log, and table.txt the table.
# -t SECONDS   bound of each run (default 300, as ctest's); a run past it is
#              killed with its stand-ins and counts as failed.
#
# Every run gets its own TMPDIR, HOME and XDG folders; each test program starts
# its stand-ins on free ports, so runs do not meet. Programs named in
# SWEEP_SPLIT (default scan_integration_tests, the longest) run one suite a run
# so that their load spreads over the cores.
#
# The fake clock: FAKETIME="@YYYY-MM-DD hh:mm:ss" starts the clock at that
# local time of the run's TZ (libfaketime reads it with mktime) and lets it run
# on. FAKETIME_DONT_RESET=1 keeps child processes (the stand-ins) on the same
# clock instead of starting it again at their own start, so the stand-in and
# the client agree on the minute. Only the wall clock is faked: with
# CLOCK_MONOTONIC faked too, libfaketime 0.9.10 hangs Qt's first timed wait, and
# its monotonic fix makes QWaitCondition's timed waits return at once, so the
# script sets FAKETIME_DONT_FAKE_MONOTONIC=1 and FAKETIME_FORCE_MONOTONIC_FIX=0
# (then QTimer, QElapsedTimer, QThread::msleep and timed waits keep real time;
# only clock_nanosleep with TIMER_ABSTIME on the monotonic clock fails with
# EINVAL). File times are not faked (libfaketime 0.9.10 lets statx through):
# a file written during a run carries the real date. Each case's start is
# checked against the fake clock before it runs (a local time that the zone's
# clocks show twice, a DST fall-back hour, is refused).
#
# When to run it: before work on the stand-in's market, a scan or a date rule
# is finished. Each case runs every program that ctest lists
# (ctest --test-dir build/ci -N -R '_integration_tests$'), a SWEEP_SPLIT
# program once per suite; the first line printed says how many cases, programs
# and runs that makes. The runs mostly wait (market_integration_tests: 4 s of
# CPU in 50 s), but at -j 30 on a 15-core machine shared with other builds
# (load average 45-100) the stand-ins missed the tests' 30 s bound for their
# start; -j 15 held.
set -uo pipefail
# Read whole before it runs, so that editing the file meanwhile cannot change
# a sweep under way.
{
cd "$(dirname "$0")/.." || exit 1
root=$PWD

# Nepal time (UTC+5:45) | device zone | q = in --quick | what the case is.
# Holidays are those of standin/market/marketholidays.cpp: the Bikram Sambat
# fixed days (Prithvi Jayanti 2027-01-11, Maghe Sankranti 2027-01-14,
# Democracy Day 2027-02-19, New Year 2084 2027-04-14, Republic Day 2027-05-29,
# Constitution Day 2027-09-19, Prithvi Jayanti 2028-01-11, Maghe Sankranti
# 2028-01-14, Democracy Day 2028-02-19) and 1 May; its lunar list ends in 2026.
read -r -d '' table <<'EOF'
2026-12-27T11:00 | Asia/Kathmandu     | q | Sunday, the session's first minute
2026-12-27T10:30 | America/New_York   |   | Sunday, before the open (device still on Saturday)
2026-12-29T13:00 | UTC                |   | Tuesday, mid-session
2026-12-31T14:59 | UTC                | q | Thursday, the year's last trading minute
2026-12-31T15:01 | America/New_York   |   | Thursday, just after the year's last close
2026-12-31T23:59 | Pacific/Kiritimati |   | Gregorian year's last minute (device already on 1 January)
2027-01-01T00:01 | Asia/Kathmandu     |   | New Year's Day, a Friday, just after midnight
2027-01-01T12:00 | Pacific/Kiritimati |   | Friday midday (weekend)
2027-01-02T12:00 | UTC                | q | Saturday midday (weekend)
2027-01-02T20:00 | Pacific/Kiritimati |   | Saturday evening (device already on Sunday)
2027-01-03T00:05 | America/New_York   |   | Sunday just after midnight, before the week's first session
2027-01-10T15:00 | Asia/Kathmandu     |   | Sunday, the close's minute
2027-01-11T11:00 | America/New_York   | q | Monday, Prithvi Jayanti holiday, the open's minute
2027-01-11T12:30 | Asia/Kathmandu     |   | Monday, Prithvi Jayanti holiday, midday
2027-01-12T11:00 | UTC                |   | Tuesday after a holiday, the session's first minute
2027-01-14T14:59 | Pacific/Kiritimati |   | Thursday, Maghe Sankranti holiday, the last minute
2027-01-15T09:00 | America/New_York   |   | Friday after a Thursday holiday (device still on Thursday)
2027-01-17T14:59 | UTC                |   | Sunday, the session's last minute
2027-01-31T23:59 | Asia/Kathmandu     |   | Sunday, January's last minute
2027-02-19T11:30 | UTC                |   | Democracy Day on a Friday (weekend anyway)
2027-02-28T16:00 | Pacific/Kiritimati | q | Sunday after the close, February's last day (device on 1 March)
2027-03-14T12:40 | America/New_York   |   | Sunday session across the device's DST start (12:45 Nepal)
2027-03-31T14:59 | Asia/Kathmandu     |   | Wednesday, the quarter's last trading minute
2027-04-13T14:59 | UTC                |   | Tuesday, last minute of Bikram Sambat 2083
2027-04-14T00:01 | America/New_York   |   | Wednesday, New Year 2084 holiday, just after midnight
2027-04-14T11:00 | Asia/Kathmandu     |   | Wednesday, New Year 2084 holiday, the open's minute
2027-04-15T11:00 | Pacific/Kiritimati |   | Thursday after New Year, the session's first minute
2027-05-01T12:00 | Asia/Kathmandu     |   | Labour Day on a Saturday
2027-05-29T12:00 | UTC                |   | Republic Day on a Saturday
2027-06-30T15:01 | America/New_York   |   | Wednesday, just after the close, the half-year's end
2027-07-15T11:00 | Asia/Kathmandu     |   | Thursday, the session's first minute
2027-09-19T11:00 | UTC                |   | Sunday, Constitution Day holiday, the open's minute
2027-09-19T14:59 | America/New_York   |   | Sunday, Constitution Day holiday, the last minute
2027-09-20T14:59 | Asia/Kathmandu     |   | Monday after a Sunday holiday, the last minute
2027-09-30T23:59 | Pacific/Kiritimati |   | Thursday, September's last minute (device on 1 October)
2027-11-07T11:40 | America/New_York   |   | Sunday session across the device's DST end (11:45 Nepal)
2027-11-30T14:59 | UTC                |   | Tuesday, November's last trading minute
2027-12-30T15:01 | Asia/Kathmandu     |   | Thursday, just after the year's last close
2027-12-31T23:59 | America/New_York   |   | Friday, the year's last minute
2028-01-01T00:01 | UTC                |   | Saturday, just after New Year's midnight
2028-01-11T11:00 | Pacific/Kiritimati |   | Tuesday, Prithvi Jayanti holiday, the open's minute
2028-02-28T14:59 | America/New_York   |   | Monday before the leap day, the last minute
2028-02-29T00:01 | Asia/Kathmandu     | q | Leap day, just after midnight
2028-02-29T11:00 | UTC                | q | Leap day, the session's first minute
2028-02-29T15:01 | Pacific/Kiritimati |   | Leap day, just after the close (device near midnight)
2028-03-01T11:00 | Asia/Kathmandu     | q | Wednesday after the leap day, the session's first minute
EOF

usage()
{
    sed -n '/^#   bash/,/^# -t/p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
}

quick=0 pattern='' filter='' jobs=$(nproc) out='' run_timeout=300 moments=()
while (($#)); do
    case $1 in
    --quick) quick=1 ;;
    -R) pattern=${2?-R takes a pattern}; shift ;;
    -F) filter=${2?-F takes a gtest filter}; shift ;;
    -j) jobs=${2?-j takes a number}; shift ;;
    -o) out=${2?-o takes a folder}; shift ;;
    -t) run_timeout=${2?-t takes seconds}; shift ;;
    -h | --help) usage ;;
    -*) echo "calendar-sweep: unknown option $1" >&2; usage ;;
    *) moments+=("$1") ;;
    esac
    shift
done
[[ $jobs =~ ^[1-9][0-9]*$ && $run_timeout =~ ^[1-9][0-9]*$ ]] || { echo "calendar-sweep: -j and -t take positive numbers" >&2; exit 2; }

# --- what it needs ---------------------------------------------------------
if ! dpkg-query -W -f='${Status}' faketime 2>/dev/null | grep -q "install ok installed"; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends faketime || exit 1
fi
libfaketime=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$' | head -n1)
[[ -f $libfaketime ]] || { echo "calendar-sweep: libfaketime.so.1 not found" >&2; exit 1; }
if ! compgen -G "build/ci/bin/*_integration_tests" >/dev/null; then
    bash scripts/install-deps.sh && cmake --preset ci >/dev/null && cmake --build --preset ci || exit 1
fi
command -v jq >/dev/null || { echo "calendar-sweep: jq is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

# --- the cases ---------------------------------------------------------------
case_epoch=() case_tz=() case_note=()
add_case() # MOMENT TZ NOTE
{
    local moment=$1 tz=$2 epoch
    if [[ ! $moment =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}[T\ ][0-9]{2}:[0-9]{2}(:[0-9]{2})?(Z|[+-][0-9]{2}(:?[0-9]{2})?)?$ ]]; then
        echo "calendar-sweep: '$moment' is not an ISO-8601 moment such as 2027-01-03T11:00 or 2027-01-03T05:15Z" >&2
        exit 2
    fi
    [[ -f /usr/share/zoneinfo/$tz ]] || { echo "calendar-sweep: unknown time zone '$tz'" >&2; exit 2; }
    [[ -n ${BASH_REMATCH[2]:-} ]] || moment="$moment+05:45"
    epoch=$(date -d "$moment" +%s) || exit 2
    case_epoch+=("$epoch") case_tz+=("$tz") case_note+=("$3")
}
if ((${#moments[@]})); then
    for m in "${moments[@]}"; do
        if [[ $m == *@* ]]; then add_case "${m%@*}" "${m##*@}" ''; else add_case "$m" Asia/Kathmandu ''; fi
    done
else
    while IFS='|' read -r moment tz mark note; do
        read -r moment <<<"$moment"
        read -r tz <<<"$tz"
        read -r mark <<<"$mark"
        ((quick)) && [[ $mark != q ]] && continue
        add_case "$moment" "$tz" "${note# }"
    done <<<"$table"
fi
ncases=${#case_epoch[@]}

nepal_of() { TZ=Asia/Kathmandu date -d "@$1" '+%Y-%m-%dT%H:%M'; }
weekday_of() { TZ=Asia/Kathmandu date -d "@$1" '+%a'; }
# libfaketime's "@" form is local time of the run's zone.
faketime_of() { TZ=$2 date -d "@$1" '+@%Y-%m-%d %H:%M:%S'; }
fake_env() # EPOCH TZ
{
    printf '%s\n' "TZ=$2" "LD_PRELOAD=$libfaketime" "FAKETIME=$(faketime_of "$1" "$2")" FAKETIME_DONT_RESET=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_FORCE_MONOTONIC_FIX=0
}
# The fake clock shows the case's moment (the conversion and libfaketime agree)
# and runs on; a child started later reads the same clock.
check_clock() # CASE
{
    local -a fenv
    local first later
    mapfile -t fenv < <(fake_env "${case_epoch[$1]}" "${case_tz[$1]}")
    read -r first later < <(env "${fenv[@]}" bash -c 'a=$(date +%s); sleep 1.1; echo "$a $(date +%s)"')
    if ((first < case_epoch[$1] || first > case_epoch[$1] + 10 || later < first + 1)); then
        echo "calendar-sweep: the fake clock of $(nepal_of "${case_epoch[$1]}")@${case_tz[$1]} reads $first then" \
            "$later, not ${case_epoch[$1]} running on (a local time shown twice in ${case_tz[$1]}?)" >&2
        return 1
    fi
}
checks=()
for ((c = 0; c < ncases; c++)); do
    check_clock "$c" &
    checks+=($!)
done
for pid in "${checks[@]}"; do wait "$pid" || exit 2; done

# --- the programs and their tests -------------------------------------------
if [[ -z $out ]]; then
    out=$(mktemp -d "${TMPDIR:-/tmp}/calendar-sweep.XXXXXX")
else
    mkdir -p "$out" || exit 2
fi
out=$(cd "$out" && pwd)
mkdir -p "$out/lists"

prog_names=() prog_cmd=() prog_cost=() prog_env=()
while IFS=$'\t' read -r name cmd cost envs; do
    prog_names+=("$name") prog_cmd+=("$cmd") prog_cost+=("$cost") prog_env+=("$envs")
done < <(ctest --test-dir build/ci --show-only=json-v1 2>/dev/null | jq -r '.tests[]
    | select(.name | test("_integration_tests$"))
    | (.properties // []) as $p
    | [.name, .command[0],
       ([$p[] | select(.name == "COST") | .value][0] // 0),
       ([$p[] | select(.name == "ENVIRONMENT") | .value[] | select(startswith("TZ=") | not)] | join("\u001f"))]
    | @tsv')
((${#prog_names[@]})) || { echo "calendar-sweep: ctest lists no integration test programs in build/ci" >&2; exit 1; }

# Qt programs list their tests quickly, on the real clock; all at once.
list_tests() # PROGRAM-INDEX
{
    local home="$out/lists/${prog_names[$1]}.home"
    local -a penv
    mkdir -p "$home"
    IFS=$'\x1f' read -r -a penv <<<"${prog_env[$1]}"
    HOME=$home TMPDIR=$home XDG_RUNTIME_DIR=$home env "${penv[@]}" \
        timeout 60 "${prog_cmd[$1]}" --gtest_list_tests ${filter:+"--gtest_filter=$filter"} 2>/dev/null |
        awk '/^[^ ]/ { suite = $1 } /^  [^ ]/ { print suite $1 }' >"$out/lists/${prog_names[$1]}.txt"
    rm -rf "$home"
}
for i in "${!prog_names[@]}"; do list_tests "$i" & done
wait

split_programs=" ${SWEEP_SPLIT-scan_integration_tests} "
job_specs=() # program index, run label, gtest filter
declare -A chosen_programs=()
for i in "${!prog_names[@]}"; do
    name=${prog_names[i]}
    list="$out/lists/$name.txt"
    if [[ ! -s $list ]]; then
        [[ -n $filter ]] || echo "calendar-sweep: $name lists no tests; left out" >&2
        continue
    fi
    mapfile -t tests <"$list"
    picked=("${tests[@]}")
    if [[ -n $pattern ]] && ! [[ $name =~ $pattern ]]; then
        picked=()
        for t in "${tests[@]}"; do [[ "$name/$t" =~ $pattern ]] && picked+=("$t"); done
    fi
    ((${#picked[@]})) || continue
    chosen_programs[$name]=1
    whole=$((${#picked[@]} == ${#tests[@]}))
    if [[ $split_programs == *" $name "* ]]; then
        # One run per suite; a suite all of whose tests run is named as Suite.*.
        mapfile -t suites < <(printf '%s\n' "${picked[@]}" | awk -F. '!seen[$1]++ { print $1 }')
        for s in "${suites[@]}"; do
            mine=() all=0
            for t in "${picked[@]}"; do [[ $t == "$s".* ]] && mine+=("$t"); done
            for t in "${tests[@]}"; do [[ $t == "$s".* ]] && ((all++)); done
            if ((${#mine[@]} == all)) && [[ -z $filter ]]; then f="$s.*"; else f=$(IFS=:; echo "${mine[*]}"); fi
            job_specs+=("$i"$'\t'"$name~${s//\//_}"$'\t'"$f")
        done
    elif ((whole)); then
        job_specs+=("$i"$'\t'"$name"$'\t'"$filter")
    else
        job_specs+=("$i"$'\t'"$name"$'\t'"$(IFS=:; echo "${picked[*]}")")
    fi
done
((${#job_specs[@]})) || { echo "calendar-sweep: no test matches -R '$pattern'${filter:+ -F '$filter'}" >&2; exit 2; }
# Longest first within a case: the split programs' suites, then by declared cost.
mapfile -t job_specs < <(for spec in "${job_specs[@]}"; do
    IFS=$'\t' read -r i label _ <<<"$spec"
    if [[ $label == *~* ]]; then rank=100000; else rank=${prog_cost[i]%.*}; fi
    printf '%s\t%s\n' "$rank" "$spec"
done | sort -t$'\t' -k1,1nr -s | cut -f2-)

case_dir=()
for ((c = 0; c < ncases; c++)); do
    d=$(printf '%02d-%s-%s' "$((c + 1))" "$(nepal_of "${case_epoch[c]}" | tr -d :)" "${case_tz[c]//\//_}")
    case_dir+=("$d")
    mkdir -p "$out/$d"
    printf '%s@%s %s\n' "$(nepal_of "${case_epoch[c]}")" "${case_tz[c]}" "${case_note[c]}" >"$out/$d/case.txt"
done

# --- the runs ------------------------------------------------------------------
# Failing tests of a gtest log, one a line; a test the run never finished is
# named with why.
failures_of() # LOG RC
{
    awk -v rc="$2" '
        /^\[ RUN      \] / { running = $4 }
        /^\[       OK \] |^\[  SKIPPED \] / { running = "" }
        /^\[  FAILED  \] [A-Za-z_]/ { name = $4; sub(/[,:]$/, "", name); if (!seen[name]++) print name; running = "" }
        END {
            if (running != "") print running (rc == 124 || rc == 137 ? " (timed out)" : " (crashed)")
            else if (rc != 0 && length(seen) == 0) print "(exit " rc ")"
        }' "$1"
}

run_one() # CASE SPEC
{
    local c=$1 i label f dir rc started
    IFS=$'\t' read -r i label f <<<"$2"
    dir="$out/${case_dir[c]}/$label"
    mkdir -p "$dir"/{tmp,home,config,data,cache,state,runtime}
    chmod 700 "$dir/runtime"
    local -a penv fenv
    IFS=$'\x1f' read -r -a penv <<<"${prog_env[i]}"
    mapfile -t fenv < <(fake_env "${case_epoch[c]}" "${case_tz[c]}")
    started=$SECONDS
    (
        cd "$dir" || exit 1
        # The program's pid names libfaketime's shared clock in /dev/shm.
        exec timeout -k 15 "$run_timeout" bash -c 'echo $$ >"$0"; exec "$@"' "$dir/pid" \
            env "${penv[@]}" "${fenv[@]}" TMPDIR="$dir/tmp" HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" \
            XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" XDG_STATE_HOME="$dir/state" \
            XDG_RUNTIME_DIR="$dir/runtime" "${prog_cmd[i]}" ${f:+"--gtest_filter=$f"}
    ) >"$dir/log" 2>&1 &
    echo $! >"$dir/timeout.pid"
    wait $!
    rc=$?
    echo $((SECONDS - started)) >"$dir/seconds"
    # A killed program leaves its shared clock behind.
    [[ -s $dir/pid ]] && rm -f "/dev/shm/faketime_shm_$(cat "$dir/pid")" "/dev/shm/sem.faketime_sem_$(cat "$dir/pid")"
    failures_of "$dir/log" "$rc" >"$dir/failed"
    echo "$rc" >"$dir/rc"
    [[ -n ${SWEEP_KEEP:-} ]] || rm -rf "${dir:?}"/{tmp,home,config,data,cache,state,runtime}
}

declare -A running=()
total=$((ncases * ${#job_specs[@]})) done_count=0 launched=0
reap()
{
    local pid d
    wait -n -p pid
    [[ -n ${pid:-} && -n ${running[$pid]:-} ]] || return 0
    d=${running[$pid]}
    unset "running[$pid]"
    ((done_count++))
    local failed
    failed=$(wc -l <"$d/failed")
    printf '[%d/%d] %s %s: %s (%ss)\n' "$done_count" "$total" "$(cut -d' ' -f1 "$(dirname "$d")/case.txt")" \
        "$(basename "$d")" "$( ((failed)) && echo "$failed failed" || echo ok)" "$(cat "$d/seconds")"
}
stop_all()
{
    for d in "${running[@]}"; do [[ -s $d/timeout.pid ]] && kill -TERM "$(cat "$d/timeout.pid")" 2>/dev/null; done
    wait
    echo "calendar-sweep: stopped; logs in $out" >&2
    exit 130
}
trap stop_all INT TERM

echo "calendar-sweep: $ncases cases x ${#chosen_programs[@]} programs ($total runs, $jobs at once), logs in $out"
sweep_started=$SECONDS
for ((c = 0; c < ncases; c++)); do
    for spec in "${job_specs[@]}"; do
        while ((${#running[@]} >= jobs)); do reap; done
        run_one "$c" "$spec" &
        IFS=$'\t' read -r _ label _ <<<"$spec"
        running[$!]="$out/${case_dir[c]}/$label"
        # The first round starts one a second: stand-ins all starting at once
        # miss the tests' 30 s bound for their start on a loaded machine.
        ((++launched <= jobs)) && sleep 1
    done
done
while ((${#running[@]})); do reap; done
wall=$((SECONDS - sweep_started))

# --- the table -------------------------------------------------------------------
mapfile -t programs < <(printf '%s\n' "${!chosen_programs[@]}" | sort)
{
    echo "Calendar sweep of $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?'), $(date -u '+%Y-%m-%d %H:%M') UTC (real clock)"
    echo "A cell: . passed, N failing tests, T timed out, X crashed; case times are Nepal time (UTC+5:45)."
    echo
    for p in "${!programs[@]}"; do printf '  %2d %s\n' "$((p + 1))" "${programs[p]%_integration_tests}"; done
    echo
    printf '%-3s %-20s %-19s %-16s' '#' 'Nepal time' 'device zone' 'device clock'
    for p in "${!programs[@]}"; do printf '%3d' "$((p + 1))"; done
    printf '  %s\n' 'case'
    failed_runs=0 failed_cases=0 failing=0
    declare -A by_test=()
    details=''
    for ((c = 0; c < ncases; c++)); do
        d="$out/${case_dir[c]}"
        printf '%-3d %-20s %-19s %-16s' "$((c + 1))" "$(nepal_of "${case_epoch[c]}") $(weekday_of "${case_epoch[c]}")" \
            "${case_tz[c]}" "$(TZ=${case_tz[c]} date -d "@${case_epoch[c]}" '+%a %m-%d %H:%M')"
        case_failed=0 lines=''
        for p in "${programs[@]}"; do
            n=0 mark=.
            names=()
            for r in "$d/$p" "$d/$p"~*; do
                [[ -f $r/rc ]] || continue
                rc=$(cat "$r/rc")
                ((rc)) && ((failed_runs++))
                mapfile -t fl <"$r/failed"
                names+=("${fl[@]}")
                n=$((n + ${#fl[@]}))
                [[ ${fl[*]} == *"(timed out)"* ]] && mark=T
                [[ $mark != T && ${fl[*]} == *"(crashed)"* ]] && mark=X
            done
            ((n)) && [[ $mark == . ]] && mark=$n
            printf '%3s' "$mark"
            if ((n)); then
                case_failed=1 failing=$((failing + n))
                lines+="    ${p%_integration_tests}: $(printf '%s, ' "${names[@]}" | sed 's/, $//')"$'\n'
                for t in "${names[@]}"; do by_test["${p%_integration_tests} ${t}"]+=" $((c + 1))"; done
            fi
        done
        printf '  %s\n' "${case_note[c]}"
        if ((case_failed)); then
            ((failed_cases++))
            details+="  $((c + 1)). $(nepal_of "${case_epoch[c]}")@${case_tz[c]}"$'\n'"$lines"
        fi
    done
    if [[ -n $details ]]; then
        echo
        echo "Failing tests by case:"
        printf '%s' "$details"
        echo
        echo "Failing tests, with the cases they fail in:"
        for t in "${!by_test[@]}"; do printf '  %s:%s\n' "$t" "${by_test[$t]}"; done | sort
    fi
    echo
    printf 'Summary: %d cases x %d programs, %d runs; %d runs failed in %d of %d cases (%d failing tests in all); wall time %dm%02ds with %d at once; logs in %s\n' \
        "$ncases" "${#programs[@]}" "$total" "$failed_runs" "$failed_cases" "$ncases" "$failing" $((wall / 60)) $((wall % 60)) "$jobs" "$out"
} | tee "$out/table.txt"
grep -q '^Summary: .*; 0 runs failed in' "$out/table.txt"
exit
}

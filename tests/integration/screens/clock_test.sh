#!/usr/bin/env bash
# The screen runner's clock, over stand-ins of both programs that note the
# time they see: both see the same moment, a named one or 13:30 Nepal time of
# the last trading day whose 13:30 has passed, and a day the stand-in's market
# has no session (a holiday) moves the clock to the trading day it shows.
#   bash clock_test.sh OUT_DIR
set -euo pipefail
out=$1
root=$(cd "$(dirname "$0")/../../.." && pwd)
rm -rf "$out"
mkdir -p "$out/bin"

# The stand-in: seeds, then serves its market's day on a free port, the day
# before its clock's once for each name in $out/holidays-left.
cat >"$out/bin/tessaron-standin" <<'PROGRAM'
#!/bin/bash
echo "standin $(date +%s)" >>"$CLOCK_TEST_LOG"
[[ $1 == seed ]] && exit 0
while (($#)); do
  [[ $1 == --port-file ]] && port_file=$2
  shift
done
exec python3 - "$port_file" <<'SERVER'
import http.server, json, os, sys, time
left = os.environ["CLOCK_TEST_HOLIDAYS"]
holiday = os.path.exists(left) and os.path.getsize(left) > 0
if holiday:
    open(left, "w").close()
day = time.strftime("%Y-%m-%d", time.gmtime(time.time() + 5 * 3600 + 45 * 60 - (86400 if holiday else 0)))
class Market(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = json.dumps({"marketDay": day}).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Market)
with open(sys.argv[1], "w") as f:
    f.write(str(server.server_address[1]))
server.serve_forever()
SERVER
PROGRAM
# The application: notes its clock and ends the plan at once.
cat >"$out/bin/tessaron" <<'PROGRAM'
#!/bin/bash
echo "app $(date +%s)" >>"$CLOCK_TEST_LOG"
report=$(sed -n 's/^output //p' "$TESSARON_SCREENS")/report.txt
echo "done: 0 pictures, 0 with a placeholder, 0 faults" >"$report"
PROGRAM
chmod +x "$out/bin/"*

failed=0
check() {
  if ! "$@"; then
    echo "failed: $*" >&2
    failed=1
  fi
}
# Runs the runner; each program notes the seconds it saw at its start.
run() { # name, holidays
  export CLOCK_TEST_LOG=$out/$1.clock CLOCK_TEST_HOLIDAYS=$out/$1.holidays
  printf '%s' "$2" >"$CLOCK_TEST_HOLIDAYS"
  SCREENS_BIN=$out/bin SCREENS_THEMES=light SCREENS_LAYOUTS=desktop \
    bash "$root/scripts/screens.sh" "$out/$1" /home >"$out/$1.log" 2>&1 || { cat "$out/$1.log" >&2; return 1; }
}
# Whether the programs of the run (the stand-in's seeding and serving, then
# the application) saw `moment` (seconds) as they started, give or take the
# seconds the run took.
saw() { # name, moment, seconds
  local program line
  [[ $(tail -n 3 "$out/$1.clock" | cut -d' ' -f1 | tr '\n' ' ') == "standin standin app " ]] || return 1
  while read -r program line; do
    ((line >= $2 && line <= $2 + $3)) || { echo "$1: $program saw $line, not $2" >&2; return 1; }
  done < <(tail -n 3 "$out/$1.clock")
}

# A named moment, Nepal time.
started=$SECONDS
TESSARON_STANDIN_NOW=2027-01-03T10:00 run named ""
moment=$(date -d 2027-01-03T10:00+05:45 +%s)
check saw named "$moment" $((SECONDS - started + 2))
check grep -qx 'the clock starts at 2027-01-03 10:00 Nepal time' "$out/named/clock.txt"

# Without one: 13:30 of the last day, Sunday to Thursday, whose 13:30 has
# passed; a holiday's clock moves to the day before.
for holiday in "" yes; do
  name=default${holiday:+-holiday}
  started=$SECONDS
  now=$(date +%s)
  run "$name" "$holiday"
  day=$(sed -n 's/^the clock starts at \([0-9-]*\) 13:30 Nepal time$/\1/p' "$out/$name/clock.txt")
  check test -n "$day"
  moment=$(date -d "${day}T13:30+05:45" +%s)
  check saw "$name" "$moment" $((SECONDS - started + 2))
  if [[ -z $holiday ]]; then
    check test "$moment" -le "$now"
    check test "$moment" -gt $((now - 3 * 86400))
    check test "$(date -u -d "$day" +%u)" -le 4 -o "$(date -u -d "$day" +%u)" -eq 7
    trading_day=$day
  else
    check test "$day" = "$(date -u -d "$trading_day - 1 day" +%F)"
  fi
done
exit $failed

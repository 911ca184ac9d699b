#!/usr/bin/env bash
# Time from the Enter key to the chosen program running, for the launcher
# (default table, and 10 000 rows in table path) beside a bare posix_spawn of
# the same program (the floor), in one run. Entry 10, the table's 10th row,
# points at launch_probe, which stamps the time as its first act.
#
# The key's time is taken by send_return right before it hands Return to the
# X server's test extension over a connection that it keeps open; so the
# launcher's figure holds the key's way through the X server and Qt to Text1,
# and nothing of a program start on the sending side.
# Usage: bash bench/launch.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-30}
. bench/session.sh
BIN=$PWD/build/bench

mkdir "$WORK/probe"
cp "$BIN/bench/launch_probe" "$WORK/probe/"
STAMP=$WORK/probe/stamp
PROBE="C:$(printf '%s' "$WORK/probe/launch_probe" | tr / '\\')"
TITLE="  시스템 통합관리"

coproc keys { "$BIN/bench/send_return"; }
# The key sender waits on its input: end it before the session waits for
# what runs under it.
trap 'kill "$keys_PID" 2>/dev/null; bench_stop' EXIT

# wait_stamp: the probe's stamp, once it has run (10 seconds at the most).
wait_stamp() {
  local tries=0
  while [ ! -f "$STAMP" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 10000 ] || { echo "the probe did not run" >&2; exit 1; }
    sleep 0.001
  done
  cat "$STAMP"
  rm -f "$STAMP"
}

# median: of the numbers on standard input, one a line.
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# floor: microseconds from posix_spawn to the probe's stamp, RUNS times.
floor() {
  local start
  for _ in $(seq "$RUNS"); do
    start=$("$BIN/bench/spawn_floor" "$WORK/probe/launch_probe")
    echo $(( ($(wait_stamp) - start) / 1000 ))
  done
}

# launcher <folder>: starts the launcher there, types 10 into Text1 and
# presses Enter RUNS times (the text stays in the box); microseconds from
# each key to the probe's stamp.
launcher() {
  local folder=$1 window="" sent
  (cd / && exec "$folder/Lanternhold") >"$folder/app.log" 2>&1 &
  APP_PID=$!
  while [ -z "$window" ]; do
    window=$(xdotool search --onlyvisible --name "^${TITLE}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] || sleep 0.05
  done
  xdotool windowactivate --sync "$window"
  xdotool type --delay 20 10
  echo >&"${keys[1]}"; read -r _ <&"${keys[0]}"; wait_stamp >/dev/null  # warm-up
  for _ in $(seq "$RUNS"); do
    echo >&"${keys[1]}"
    read -r sent <&"${keys[0]}"
    echo $(( ($(wait_stamp) - sent) / 1000 ))
  done
  kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
}

# prepare <folder> <extra rows>: a launcher with its database, entry 10 at
# the probe, and that many rows more.
prepare() {
  local folder=$1 extra=$2 window=""
  mkdir "$folder"
  cp "$BIN/app/Lanternhold" "$folder/"
  (cd / && exec "$folder/Lanternhold") >/dev/null 2>&1 &
  local pid=$!
  until [ -f "$folder/Lanternhold.mdb" ] && [ -n "$window" ]; do
    window=$(xdotool search --onlyvisible --name "^${TITLE}\$" 2>/dev/null | head -n 1 || true)
    sleep 0.05
  done
  kill "$pid"; wait "$pid" 2>/dev/null || true
  sqlite3 "$folder/Lanternhold.mdb" "UPDATE path SET pval = '$PROBE' WHERE rowid = 10"
  if [ "$extra" -gt 0 ]; then
    sqlite3 "$folder/Lanternhold.mdb" "WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n WHERE i < 10 + $extra)
      INSERT INTO path SELECT i, 'entry ' || i, 'C:\\usr\\bin\\true' FROM n"
  fi
}

prepare "$WORK/default" 0
prepare "$WORK/large" 9990

floor >"$WORK/floor.txt"
launcher "$WORK/default" >"$WORK/default.txt"
launcher "$WORK/large" >"$WORK/rows10000.txt"

f=$(median <"$WORK/floor.txt")
echo "launch, median of $RUNS: from the key (launcher) or posix_spawn (floor) to the program running"
for label in floor default rows10000; do
  m=$(median <"$WORK/$label.txt")
  awk -v l="$label" -v m="$m" -v f="$f" 'BEGIN {printf "%-10s %8d us  (%.2f x the floor)\n", l, m, m / f}'
done

#!/usr/bin/env bash
# Time from starting a program to its window being shown, and its peak
# memory, both measured from outside the process, for the launcher (default
# table and 10 000 rows) beside a minimal Qt window (the toolkit's floor) and
# a minimal window that shows Korean text (its floor for text).
# Usage: bash bench/startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-15}
. bench/session.sh

# measure <title> <program>: prints "<milliseconds> <peak KiB>" for one start.
measure() {
  local title=$1 program=$2 start end window="" pid
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  while [ -z "$window" ]; do
    window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] || sleep 0.005
  done
  end=$(date +%s%N)
  sleep 0.5
  local peak
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $peak"
}

# series <label> <title> <program>: the medians of RUNS starts.
series() {
  local label=$1 title=$2 program=$3
  for _ in $(seq "$RUNS"); do measure "$title" "$program"; done >"$WORK/$label.txt"
  local ms kib
  ms=$(cut -d' ' -f1 "$WORK/$label.txt" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  kib=$(cut -d' ' -f2 "$WORK/$label.txt" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$label $ms $kib"
}

mkdir "$WORK/default" "$WORK/large"
cp build/bench/app/Lanternhold "$WORK/default/"
cp build/bench/app/Lanternhold "$WORK/large/"
TITLE="  시스템 통합관리"
measure "$TITLE" "$WORK/large/Lanternhold" >/dev/null  # creates the database
sqlite3 "$WORK/large/Lanternhold.mdb" "WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
  INSERT INTO path SELECT i, 'entry ' || i, 'C:\\usr\\bin\\true' FROM n"

{
  series floor "floor window" build/bench/bench/floor_window
  series textfloor "text floor window" build/bench/bench/text_floor
  series default "$TITLE" "$WORK/default/Lanternhold"
  series rows10000 "$TITLE" "$WORK/large/Lanternhold"
} >"$WORK/results.txt"

awk 'NR == 1 {fms = $2; fkib = $3}
     NR == 2 {tms = $2; tkib = $3}
     {printf "%-10s %6d ms %7d KiB  floor: %.2f x time, %.2f x memory", $1, $2, $3, $2 / fms, $3 / fkib}
     NR >= 2 {printf "  text floor: %.2f x, %.2f x", $2 / tms, $3 / tkib}
     {printf "\n"}' "$WORK/results.txt"

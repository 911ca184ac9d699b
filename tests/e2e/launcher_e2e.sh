#!/usr/bin/env bash
# The real launcher under a real X server and window manager: copied into a
# fresh folder, it maps its main window in the topmost band and creates its
# database beside itself with the ten default entries. Started again with
# entry 3 pointing at a script, it starts the script from the script's own
# folder when 3 and Enter are typed.
# Usage: launcher_e2e.sh <path of the Lanternhold binary>
set -u
WORK=$(mktemp -d)
. "$(dirname "$0")/x11session.sh"
trap 'x11_stop; rm -rf "$WORK"' EXIT

TITLE="  시스템 통합관리"
x11_start
mkdir "$WORK/app"
cp "$1" "$WORK/app/Lanternhold"

# start_launcher: starts it from the root folder and waits for its window.
start_launcher() {
  (cd / && exec "$WORK/app/Lanternhold") >>"$WORK/app.log" 2>&1 &
  APP_PID=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^${TITLE}\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled '$TITLE' was mapped"
}

start_launcher

above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
wait_for 5 above || fail "the window manager does not hold the window above others: $(xprop -id "$window" _NET_WM_STATE)"

db="$WORK/app/Lanternhold.mdb"
[ -f "$db" ] || fail "no database beside the executable"
rows=$(sqlite3 "$db" "SELECT group_concat(pno || '=' || pname, ';') FROM (SELECT * FROM path ORDER BY rowid)")
expected="1=사이보스플러스;2=대신홈트레이딩;3=타 보 린 들;4=펠 스 트 롬;5=해외선물 분 석;6=아 래 아 한 글;7=돋 보 기 사 용;8=익 스 플 로 어;9=곰 플 레 이 어;10=네이트온메신저"
[ "$rows" = "$expected" ] || fail "default entries: got '$rows'"

kill -0 "$APP_PID" 2>/dev/null || fail "the launcher ended on its own"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null

# A script that records the folder it was started in.
mkdir "$WORK/my tools"
printf '#!/bin/sh\npwd -P >"%s/record.tmp" && mv "%s/record.tmp" "%s/record"\n' \
  "$WORK" "$WORK" "$WORK" >"$WORK/my tools/rec.sh"
chmod +x "$WORK/my tools/rec.sh"
script="C:$(printf '%s' "$WORK/my tools/rec.sh" | tr / '\\')"
sqlite3 "$db" "UPDATE path SET pval = '$script' WHERE rowid = 3"

start_launcher
# Text1 has the focus from the start; the window needs the keyboard's.
xdotool windowactivate --sync "$window" || fail "the window could not be activated"
xdotool type --delay 20 3
xdotool key Return
wait_for 10 test -f "$WORK/record" || fail "typing 3 and Enter started nothing (entry 3: $script)"
started_in=$(cat "$WORK/record")
expected_in=$(cd "$WORK/my tools" && pwd -P)
[ "$started_in" = "$expected_in" ] || fail "the script started in '$started_in', not '$expected_in'"

kill -0 "$APP_PID" 2>/dev/null || fail "the launcher ended after the launch"
echo "PASS"

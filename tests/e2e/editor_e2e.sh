#!/usr/bin/env bash
# The real launcher under a real X server and window manager, driven by the
# keyboard: entry 1 is pointed at a recording script, the editor opened with
# btnSetup gets a new caption for it typed into the grid and is closed with
# bOK; the row then holds the caption, and typing 1 and Enter into the main
# window starts the script from its own folder.
# Usage: editor_e2e.sh <path of the Lanternhold binary>
set -u
WORK=$(mktemp -d)
. "$(dirname "$0")/x11session.sh"
trap 'x11_stop; rm -rf "$WORK"' EXIT

MAIN_TITLE="  시스템 통합관리"
EDITOR_TITLE=" 메뉴 설정 및 경로설정"
CAPTION="기록 도구"

# The window of that exact title, once it is mapped.
window_titled() {
  local found=""
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# True when the first window stands in front of the second: later in the
# window manager's stacking order, which runs from bottom to top.
in_front_of() {
  local front back
  front=$(printf '0x%x' "$1"); back=$(printf '0x%x' "$2")
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^.*# //; s/,//g' | tr ' ' '\n' |
    awk -v front="$front" -v back="$back" \
      '$0 == back { b = NR } $0 == front { f = NR } END { exit !(b && f > b) }'
}
is_gone() { [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
stored_caption() { sqlite3 "$db" "SELECT pname FROM path WHERE rowid = 1"; }
caption_is() { [ "$(stored_caption)" = "$1" ]; }
has_run() { [ -f "$WORK/ran" ]; }
keys() { xdotool key --delay 50 "$@"; }

x11_start
x11_bind_keys "$CAPTION"
mkdir "$WORK/app" "$WORK/tool"
cp "$1" "$WORK/app/Lanternhold"
# It records the folder it was started in, whole or not at all.
printf '#!/bin/sh\npwd -P >"%s.tmp" && mv "%s.tmp" "%s"\n' "$WORK/ran" "$WORK/ran" "$WORK/ran" \
  >"$WORK/tool/record"
chmod +x "$WORK/tool/record"

(cd / && exec "$WORK/app/Lanternhold") >"$WORK/app.log" 2>&1 &
APP_PID=$!

main=$(window_titled "$MAIN_TITLE") || fail "no window titled '$MAIN_TITLE' was mapped"
db="$WORK/app/Lanternhold.mdb"
[ -f "$db" ] || fail "no database beside the executable"
# The host root is drive C:.
tool_path="C:$(printf '%s' "$WORK/tool/record" | tr / '\\')"
sqlite3 "$db" "UPDATE path SET pval = '$tool_path' WHERE rowid = 1" || fail "cannot set the path of entry 1"

# Text1 has the focus; Tab goes on to btnSetup, and Space presses it.
xdotool windowactivate --sync "$main" 2>/dev/null
wait_for 5 is_active "$main" || fail "the main window is not active"
keys Tab space
editor=$(window_titled "$EDITOR_TITLE") || fail "btnSetup opened no window titled '$EDITOR_TITLE'"
wait_for 5 is_active "$editor" || fail "the editor is not the active window"
in_front_of "$main" "$editor" || fail "the editor came in front of the topmost main window"

# The grid has the focus on entry 1's caption: typing replaces it, and
# leaving the row stores it.
xdotool type --delay 50 "$CAPTION"
keys Down
wait_for 5 caption_is "$CAPTION" || fail "the grid did not store the caption: '$(stored_caption)'"

# Tab runs from the grid to bGetPath and on to bOK.
keys Tab Tab space
wait_for 5 is_gone "$EDITOR_TITLE" || fail "bOK did not close the editor"
caption_is "$CAPTION" || fail "entry 1's caption is '$(stored_caption)'"

# The launch finds the row by the caption that bOK reloaded.
xdotool windowactivate --sync "$main" 2>/dev/null
wait_for 5 is_active "$main" || fail "the main window did not become active again"
keys 1 Return
wait_for 10 has_run || fail "typing 1 and Enter did not start the recording script"
folder=$(cd "$WORK/tool" && pwd -P)
[ "$(cat "$WORK/ran")" = "$folder" ] || fail "the script ran in '$(cat "$WORK/ran")', not in '$folder'"

kill -0 "$APP_PID" 2>/dev/null || fail "the launcher ended on its own"
echo "PASS"

# Sourced by the end-to-end tests: a private X server with a window manager,
# and helpers to wait for what the launcher does. Needs Xvfb, openbox, xdotool,
# xprop and xmodmap.

x11_start() {
  mkfifo "$WORK/display.fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display.fifo" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local number=""
  read -r -t 20 number <"$WORK/display.fifo" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
  export DISPLAY=":$number"
  openbox >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  # The window manager owns the screen once it has claimed WM_S0.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start"; cat "$WORK/openbox.log"; exit 1
}

# x11_bind_keys <text>: binds every character of the text that the keymap
# lacks to a free keycode, before any client reads the keymap. Left to
# itself, xdotool binds such a character only while it types it and unbinds
# it at once, so the client may read the key after it is gone.
x11_bind_keys() {
  local LC_ALL=C.UTF-8
  local text=$1 code keysym i
  local -a free
  mapfile -t free < <(xmodmap -pke | awk 'NF == 3 { print $2 }')
  for ((i = 0; i < ${#text}; i++)); do
    code=$(printf '%d' "'${text:i:1}")
    [ "$code" -lt 128 ] && continue
    keysym=$(printf 'U%04X' "$code")
    xmodmap -pke | grep -qw "$keysym" && continue
    [ ${#free[@]} -gt 0 ] || { echo "no free keycode for $keysym"; exit 1; }
    xmodmap -e "keycode ${free[0]} = $keysym $keysym" || exit 1
    free=("${free[@]:1}")
  done
}

# x11_stop: also under set -e, where a failed kill of a program that has
# ended already must not cut the clean-up short.
x11_stop() {
  local pid
  for pid in "${APP_PID:-}" "${WM_PID:-}" "${XVFB_PID:-}"; do
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null
  return 0
}

# wait_for <seconds> <command...>: polls the command until it succeeds.
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  for _ in $(seq "$tries"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

fail() {
  echo "FAIL: $*"
  [ -f "$WORK/app.log" ] && { echo "--- launcher output"; cat "$WORK/app.log"; }
  exit 1
}

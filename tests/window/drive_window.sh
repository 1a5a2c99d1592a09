#!/usr/bin/env bash
# Plays the game in a real window on the current X display (run it under
# xvfb-run) and writes what it saw as KEY=VALUE lines to OUT/result.txt.
# Usage: drive_window.sh GAME OUT MODE [ARGS...] -- [GAME OPTIONS...]
#   geometry             the window's size as it opens, and its icon
#   click W H X Y        resize the window to W x H, then click at window pixel (X, Y)
#   close                ask the window to close, as a window manager's close button does
set -u
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
GAME="$1" OUT="$2" MODE="$3"
shift 3
ARGS=()
while [[ $# -gt 0 && "$1" != "--" ]]; do ARGS+=("$1"); shift; done
[[ $# -gt 0 ]] && shift
HERE="$(cd "$(dirname "$0")" && pwd)"
RESULT="$OUT/result.txt"
: > "$RESULT"
say() { echo "$1" >> "$RESULT"; }
now_ms() { date +%s%3N; }

"$GAME" --save-dir "$OUT/save" "$@" > "$OUT/game.log" 2>&1 &
pid=$!
wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --name '^Ostrevia$' 2>/dev/null | head -1)
  [[ -n "$wid" ]] && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$wid" ]]; then
  say "error=no window appeared"
  kill $pid 2>/dev/null
  exit 0
fi
sleep 2   # start-up and the first scene's fade
geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; echo "$WIDTH,$HEIGHT"; }
# Waits up to $1 seconds for the game to end; says its exit code and how long it took.
await_exit() {
  local t0 end rc=""
  t0=$(now_ms)
  end=$((t0 + $1 * 1000))
  while kill -0 $pid 2>/dev/null && [[ $(now_ms) -lt $end ]]; do sleep 0.01; done
  if kill -0 $pid 2>/dev/null; then
    say "exit=still running"
    kill $pid 2>/dev/null
  else
    wait $pid
    rc=$?
    say "exit=$rc"
  fi
  say "exit_ms=$(($(now_ms) - t0))"
}

case "$MODE" in
  geometry)
    say "size=$(geometry)"
    xprop -id "$wid" _NET_WM_ICON 2>/dev/null | head -c 60 | tr -d '\n' | sed 's/^/icon=/' >> "$RESULT"
    echo >> "$RESULT"
    python3 "$HERE/close_window.py" "$wid"
    await_exit 5
    ;;
  click)
    say "start=$(geometry)"
    xdotool windowsize "$wid" "${ARGS[0]}" "${ARGS[1]}"
    sleep 1
    say "resized=$(geometry)"
    for _ in 1 2 3 4 5; do
      kill -0 $pid 2>/dev/null || break
      xdotool mousemove --window "$wid" "${ARGS[2]}" "${ARGS[3]}" click 1
      sleep 1
    done
    await_exit 5
    ;;
  close)
    python3 "$HERE/close_window.py" "$wid"
    await_exit 5
    ;;
esac
exit 0

#!/usr/bin/env bash
# Plays the game in a real window on the current X display (run it under
# xvfb-run) and writes what it saw as KEY=VALUE lines to OUT/result.txt.
# Usage: drive_window.sh GAME OUT MODE [ARGS...] -- [GAME OPTIONS...]
#   geometry             the window's size as it opens, and its icon
#   click W H X Y        resize the window to W x H, then click at window pixel (X, Y)
#   close                ask the window to close, as a window manager's close button does
#   frame                where the window and its frame lie against the usable area, then close
# With WM=1 in the environment a window manager (Openbox, tests/window/openbox.xml)
# frames the window, as on a desktop.
set -u
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# In a sanitized build: the virtual display's GL driver (Mesa's) is unloaded
# before the leak check runs, which then cannot name what it kept, so the
# game started here is checked for memory faults but not for leaks (the
# headless suite checks the game's own code for those).
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0"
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

if [[ "${WM:-}" == 1 ]]; then
  openbox --sm-disable --config-file "$HERE/openbox.xml" > "$OUT/wm.log" 2>&1 &
  for _ in $(seq 1 100); do   # running once it has claimed the screen
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    say "error=the window manager did not start: $(cat "$OUT/wm.log")"
    exit 0
  fi
fi

"$GAME" --save-dir "$OUT/save" "$@" > "$OUT/game.log" 2>&1 &
pid=$!
wid=""
for _ in $(seq 1 300); do   # up to 30 s: a sanitized build on a busy machine starts slowly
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
  frame)
    # The client's place on the screen, the frame round it (none without a
    # window manager), the usable area (the screen without one).
    eval "$(xwininfo -id "$wid" | awk -F: '/Absolute upper-left X/ {print "cx=" $2+0}
                                             /Absolute upper-left Y/ {print "cy=" $2+0}
                                             /^ *Width/ {print "cw=" $2+0}
                                             /^ *Height/ {print "ch=" $2+0}')"
    ext=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r l r t b <<< "${ext:-0,0,0,0}"
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ' | cut -d, -f1-4)
    [[ -z "$area" ]] && area="0,0,$(xwininfo -root | awk -F: '/^ *Width/ {w=$2+0} /^ *Height/ {h=$2+0} END {print w "," h}')"
    say "client=$cx,$cy,$cw,$ch"
    say "frame=$((cx - l)),$((cy - t)),$((cw + l + r)),$((ch + t + b))"
    say "area=$area"
    python3 "$HERE/close_window.py" "$wid"
    await_exit 5
    ;;
esac
exit 0

#!/usr/bin/env bash
# The game in a real window (on a virtual X display): real mouse clicks
# become touches. A first run reaches the language screen; clicking the
# Spanish flag writes "es" to I.txt and clicking OK asks for the opening story.
# Usage: real_window_test.sh path/to/ostrevia
set -u
unset SDL_VIDEODRIVER   # a real (virtual) X window, not the dummy driver
GAME="$1"
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run and xdotool are needed (./test.sh installs xvfb and xdotool)"
  exit 1
fi
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT

cat > "$DIR/play.sh" <<INNER
#!/usr/bin/env bash
# The window is 1120 by 840: content units times two.
"$GAME" --window 1120x840 --frames 1800 --save-dir "$DIR/save" > "$DIR/game.log" 2>&1 &
pid=\$!
click() { xdotool mousemove "\$1" "\$2" click 1; }
for i in \$(seq 1 40); do
  sleep 0.5
  [[ "\$(cat "$DIR/save/files/I.txt" 2>/dev/null)" == es ]] && break
  click 560 360    # the Spanish flag, at (280, 180) in content units
done
for i in \$(seq 1 20); do
  grep -q intro1 "$DIR/game.log" && break
  click 560 744    # OK, at (280, 372)
  sleep 0.5
done
kill \$pid 2>/dev/null
wait \$pid 2>/dev/null
exit 0
INNER
chmod +x "$DIR/play.sh"
timeout 120 xvfb-run -a -s "-screen 0 1120x840x24" "$DIR/play.sh"

status=0
if [[ "$(cat "$DIR/save/files/I.txt" 2>/dev/null)" != es ]]; then
  echo "FAIL: clicking the Spanish flag did not write es to I.txt"
  status=1
fi
if ! grep -q intro1 "$DIR/game.log"; then
  echo "FAIL: clicking OK did not ask for intro1"
  status=1
fi
[[ $status -ne 0 ]] && tail -20 "$DIR/game.log"
[[ $status -eq 0 ]] && echo "real window: clicks reached the language screen"
exit $status

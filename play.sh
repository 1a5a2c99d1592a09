#!/usr/bin/env bash
# Installs what the game needs (Debian packages), builds the game and its
# assets (not the tests: ./test.sh builds those) and plays it in a window.
# Extra arguments go to the game (e.g. --save-dir DIR).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages
configure_and_build ostrevia
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found, so the game cannot open a window here."
  echo "Run it headless instead, for example:"
  echo "  $BUILD_DIR/app/ostrevia --headless --frames 300 --screenshot shot.png"
  exit 0
fi
exec "$BUILD_DIR/app/ostrevia" "$@"

#!/usr/bin/env bash
# Installs what the build needs (Debian packages), builds the game and its
# assets, and runs every test. A second run only rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages
configure_and_build
echo "== running tests"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(jobs_count)" --timeout 600

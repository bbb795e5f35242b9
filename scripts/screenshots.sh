#!/usr/bin/env bash
# Builds the Release screenshot tool and saves pictures of the main window
# (after start-up, after a solve, after a "+" step, with the Tools menu open),
# of the analyzer screen (after that step, after a full sweep) and of the Mixer
# Parameters window, drawn by a real X server with the real fonts.
# Usage: scripts/screenshots.sh [folder]   (default build/screens)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build/screens}
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j2 --target main_window_screenshots
mkdir -p "$folder"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  build/release/tests/ui/main_window_screenshots "$folder"

#!/usr/bin/env bash
# Builds the Release screenshot tool and saves pictures of the main window
# (after start-up, after a solve, after a "+" step, in MHz, with the Tools menu
# open and with KHz values of six and seven digits), of the analyzer screen
# (after that step, after a full sweep), of the hover tool tips over a line and
# over a grid cell, of the Mixer Parameters, About, order-form and help
# windows, and of the Spur Chart (chart and planner, start-up and 12 x 12),
# drawn by a real X server with the real fonts; the main window's pictures
# again at a scale of 2 in 2x/.
# Usage: scripts/screenshots.sh [folder]   (default build/screens)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build/screens}
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j2 --target main_window_screenshots spur_chart_screenshots
mkdir -p "$folder" "$folder/2x"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  build/release/tests/ui/main_window_screenshots "$folder"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2560x2048x24" \
  build/release/tests/ui/main_window_screenshots "$folder/2x"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  build/release/tests/ui/spur_chart_screenshots "$folder"

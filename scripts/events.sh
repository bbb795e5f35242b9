#!/usr/bin/env bash
# Drives the real windows (main, Mixer Parameters and the Tools windows)
# offscreen with random user events: scripts/events.sh [count] [seed]
# [preset]. Defaults: 100000 events,
# a new seed each run (printed), the asan build. A failure prints the seed and
# the events, and the same count and seed replay them exactly.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-100000}
seed=${2:-$(date +%s)}
preset=${3:-asan}
scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target random_events_test
echo "=== $events events of seed $seed ($preset)"
ORVEX_EVENTS=$events ORVEX_EVENT_SEED=$seed \
  ctest --preset "$preset" -R RandomEvents --timeout 86400 --verbose

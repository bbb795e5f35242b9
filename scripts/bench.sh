#!/usr/bin/env bash
# Builds Release and runs every benchmark: the engine and display ones, the
# widget ones offscreen, and the widget ones again in a real X server (Xvfb);
# start-up to the first painted window beside a bare Qt window, both ways.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
b=build/release/bench
flags=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
for bench in engine_bench cli_bench display_bench imt_bench chart_bench; do
  "$b/$bench" "${flags[@]}"
done
for bench in ui_bench ui_step_bench ui_analyzer_bench ui_sweep_bench ui_chart_bench startup_bench; do
  QT_QPA_PLATFORM=offscreen "$b/$bench" "${flags[@]}"
done
for bench in ui_bench ui_step_bench ui_analyzer_bench ui_sweep_bench ui_chart_bench startup_bench; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$b/$bench" "${flags[@]}"
done
scripts/bench_cli.sh

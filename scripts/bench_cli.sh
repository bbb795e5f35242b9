#!/usr/bin/env bash
# Times orvex-cli as a whole process at the largest setup (100 steps, N and
# M up to 12), writing CSV to a file, against `true` as the floor of starting
# any process. Uses the Release build; builds orvex-cli if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release > /dev/null
cmake --build --preset release --target orvex-cli > /dev/null
cli=build/release/cli/orvex-cli
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
hyperfine --shell=none --warmup 20 --runs 300 \
  --export-markdown "$out/cli.md" \
  true \
  "$cli --steps 100 --lo-harmonics 12 --rf-harmonics 12 --format csv --output $out/sweep.csv"
echo
cat "$out/cli.md"
wc -l < "$out/sweep.csv" | xargs echo "rows written (with the header):"

#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# in the Release build and under AddressSanitizer + UndefinedBehaviorSanitizer;
# then packages the Release build and checks the package.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
for preset in release asan; do
  echo "=== $preset"
  scripts/build.sh "$preset"
  ctest --preset "$preset" -j"$(nproc)"
done
echo "=== package"
scripts/check-package.sh

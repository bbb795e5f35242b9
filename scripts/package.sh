#!/usr/bin/env bash
# Installs what is missing, builds Release and makes the Debian package
# build/release/orvex_<version>_amd64.deb (CPack; its Depends come from the
# program's libraries and the fonts it is drawn with).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
cd build/release
rm -f orvex_*.deb
cpack -G DEB
ls "$PWD"/orvex_*_amd64.deb

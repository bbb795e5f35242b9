#!/usr/bin/env bash
# Installs what is missing, builds Release and makes the Debian package
# build/release/orvex_<version>_<architecture>.deb (CPack; its Depends come
# from the program's libraries and the fonts it is drawn with).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
cd build/release
rm -f orvex_*.deb
# The package's folders and files take their modes from the staging tree:
# a private umask would make /usr/share/orvex unreadable to users.
umask 022
rm -rf _CPack_Packages
cpack -G DEB
ls "$PWD"/orvex_*_"$(dpkg --print-architecture)".deb

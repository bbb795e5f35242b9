#!/usr/bin/env bash
# Installs the Debian packages Orvex needs to build, test, benchmark, package
# and run. Does nothing when everything is already there.
#   fonts-liberation, fonts-urw-base35: the stand-ins for the window fonts that
#     the tests pin ("Liberation Sans Narrow", "URW Gothic");
#   libfontconfig-dev: the font configuration, read ahead while Orvex starts;
#   qt6-svg-dev: QSvgGenerator, for the Spur Chart's SVG export;
#   libqt6svg6: Qt's SVG image and icon plugins, which Qt loads whenever it is
#     installed, so that every machine runs the tests with the same plugins;
#   xvfb, xauth: the screenshot and benchmark scripts' X server;
#   dpkg-dev, file, desktop-file-utils, appstream: building the .deb and
#     checking its desktop entry and metadata.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev libfontconfig-dev libgtest-dev
          libbenchmark-dev nlohmann-json3-dev libcli11-dev hyperfine
          libqt6svg6 fonts-liberation fonts-urw-base35 xvfb xauth
          dpkg-dev file desktop-file-utils appstream
          clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
# Through env: sudo's default env_reset would drop the variable.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

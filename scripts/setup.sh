#!/usr/bin/env bash
# Installs what building, running and testing Kurslotse needs (Debian 12) and configures a build.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build qt6-base-dev libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev
          # Debian's qt6-charts-dev lacks its dependency on the OpenGL module's development files.
          qt6-charts-dev libqt6opengl6-dev
          fonts-liberation2 fonts-wine qt6-translations-l10n libzxing-dev
          xvfb xdotool x11-utils openbox poppler-utils
          clang-14 libclang-rt-14-dev libc++-14-dev libc++abi-14-dev googletest
          emscripten chromium zbar-tools dbus at-spi2-core gzip brotli)
# node and npm for the browser tests: Debian's, unless the machine already has them.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

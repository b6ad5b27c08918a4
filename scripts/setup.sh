#!/usr/bin/env bash
# Installs the packages the build, the tests and the host program need (Debian).
set -euo pipefail
PACKAGES=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
          libcairo2-dev libpixman-1-dev libpango1.0-dev nlohmann-json3-dev
          libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev libsdl2-dev fonts-dejavu-core xvfb xauth)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

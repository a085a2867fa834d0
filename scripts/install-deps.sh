#!/usr/bin/env bash
# Installs the Debian 12 packages Korvanta needs, only those missing; sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config lld
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev
  qt6-l10n-tools
  libxlsxwriter-dev libminizip-dev libzip-dev libcurl4-openssl-dev libical-dev
  fonts-dejavu-core fonts-liberation2 xvfb xauth xdotool poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installerer: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

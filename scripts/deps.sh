#!/usr/bin/env bash
# Installs the Debian 12 packages Goalvane needs, when any is missing.
set -euo pipefail
packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
  libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev xvfb xauth openbox fonts-dejavu-core
  qt6-svg-dev help2man desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
  dpkg-dev file man-db
  fonts-liberation2 poppler-utils
  nlohmann-json3-dev
  sqlite3
  faketime locales
  chromium
  python3-pyatspi at-spi2-core dbus
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"

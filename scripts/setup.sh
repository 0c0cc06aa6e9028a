#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages, then builds into build/.
# Quick when everything is in place already. Sourced by run.sh and test.sh.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-private-dev libgl-dev libxcb1-dev libjpeg62-turbo-dev libgtest-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core fontconfig
  python3 xvfb openbox xdotool xclip x11-utils x11-xserver-utils imagemagick locales
  desktop-file-utils appstream dpkg-dev file at-spi2-core python3-pyatspi dbus dbus-bin
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The end-to-end test runs the program in a Russian locale too.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  as_root sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# build_into FOLDER [CMAKE OPTION…]: configures once, then builds what changed.
build_into() {
  local folder="$top/$1"
  shift
  [ -f "$folder/CMakeCache.txt" ] || cmake -S "$top" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$folder" --parallel "$(nproc)"
}
build_into build

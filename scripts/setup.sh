#!/usr/bin/env bash
# What run.sh, test.sh and scripts/fuzz.sh share: Debian's packages, the Russian locale and
# the CMake builds. Sourcing this file only defines the functions below.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the program needs; Qt's own texts (a field's context menu) come
# in Russian from qt6-translations-l10n, which the Windows build ships too.
program_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libjpeg62-turbo-dev qt6-translations-l10n
  fonts-liberation fonts-dejavu-core fontconfig
)
# What the tests and the benchmarks need besides.
test_packages=(
  libgtest-dev libbenchmark-dev qt6-base-private-dev libgmp-dev libxcb-xtest0-dev
  python3 xvfb openbox xdotool xclip x11-utils x11-xserver-utils imagemagick locales
  desktop-file-utils appstream dpkg-dev file at-spi2-core python3-pyatspi dbus dbus-bin
  lintian devscripts rpm rpmlint qt6-gtk-platformtheme adwaita-qt6
  weston qt6-wayland
)
# What a WebAssembly build of the layers without Qt needs (cmake/Emscripten.cmake).
web_packages=(emscripten nodejs node-acorn)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages PACKAGE...: installs, with apt-get, those that are not installed yet.
install_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# russian_locale: makes ru_RU.UTF-8 available, in which the end-to-end test runs the program.
russian_locale() {
  locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' && return 0
  as_root sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
}

# build_into FOLDER [--windows|--web] [--target TARGET]... [CMAKE OPTION]...: configures the
# folder with the options, which takes a moment and applies options that changed since the
# last time, then builds the targets (all when none is named). With --windows the folder is
# built for Windows (scripts/windows_setup.sh, sourced too, gives how), with --web for the
# page (scripts/web_setup.sh).
build_into() {
  local folder="$top/$1" targets=() platform=()
  shift
  while [ "${1-}" = --target ] || [ "${1-}" = --windows ] || [ "${1-}" = --web ]; do
    if [ "$1" = --web ]; then
      shift
      build_web_into "${folder#"$top"/}" "${targets[@]}" "$@"
      return
    elif [ "$1" = --windows ]; then
      windows_configuration "$folder" || return 1
      platform=("${windows_cmake_options[@]}")
      shift
    else
      targets+=(--target "$2")
      shift 2
    fi
  done
  cmake -S "$top" -B "$folder" "${platform[@]}" "$@" >/dev/null &&
    cmake --build "$folder" --parallel "$(nproc)" "${targets[@]}"
}

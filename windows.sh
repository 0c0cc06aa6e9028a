#!/usr/bin/env bash
# Sets up on a fresh Debian 12 machine what the Windows build needs, cross-builds the program
# and makes its packages: the program's folder, the portable zip and the installer.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
source "$top/scripts/windows_setup.sh"
install_packages "${program_packages[@]}" "${windows_packages[@]}"
# A new build folder gets no tests; one configured with them keeps them.
options=()
[ -f "$top/build-windows/CMakeCache.txt" ] || options=(-DBUILD_TESTING=OFF)
build_into build-windows --windows "${options[@]}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$top/build-windows/CMakeCache.txt")
echo "Made, with their sizes:"
for made in physcalc "physcalc-$version-windows-x64.zip" "physcalc-$version-setup-x64.exe"; do
  cmake "-DPATH=$top/build-windows/$made" -P "$top/packaging/windows/print_size.cmake"
done

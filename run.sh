#!/usr/bin/env bash
# Sets up on a fresh Debian 12 machine what the program needs, builds the program alone and
# starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
install_packages "${program_packages[@]}"
# A new build folder gets no tests, benchmarks or tools; one that test.sh set up keeps them.
options=()
[ -f "$top/build/CMakeCache.txt" ] || options=(-DBUILD_TESTING=OFF)
build_into build --target physcalc "${options[@]}"
exec "$top/build/app/physcalc"

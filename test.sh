#!/usr/bin/env bash
# Sets up on a fresh Debian 12 machine what the program and its tests need, builds
# everything and runs every test: once as built for users, once under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer. Arguments go to ctest (for example
# -R Behaviour, or -L unit for the fast tests).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
install_packages "${program_packages[@]}" "${test_packages[@]}"
russian_locale

build_into build -DBUILD_TESTING=ON
(cd "$top/build" && ctest --output-on-failure --parallel "$(nproc)" "$@")

build_into build-sanitize -DBUILD_TESTING=ON -DPHYSCALC_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$top/tests/leaks.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$top/build-sanitize" && ctest --output-on-failure --parallel "$(nproc)" "$@")

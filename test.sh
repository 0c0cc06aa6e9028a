#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds and runs every test: once as
# built for users, once under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer. Arguments go to ctest (for example -R Behaviour).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
(cd "$top/build" && ctest --output-on-failure --parallel "$(nproc)" "$@")

build_into build-sanitize -DPHYSCALC_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$top/tests/leaks.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$top/build-sanitize" && ctest --output-on-failure --parallel "$(nproc)" "$@")

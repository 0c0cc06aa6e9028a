#!/usr/bin/env bash
# Sets up on a fresh Debian 12 machine what the program and its tests need, builds
# everything and runs every test in three passes: as built for users, under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, and built for Windows under
# Wine. The first run on a machine also builds Qt for Windows (see the README). Arguments go to
# ctest (for example -R Behaviour, or -L unit for the fast tests: with -L unit or -L ui only
# what those tests run is built). A pass that fails does not stop the next; the status is 1
# when any failed.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
source "$top/scripts/windows_setup.sh"
install_packages "${program_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}"
russian_locale

# What the chosen tests need: a label's own target for -L unit and -L ui, else everything.
targets=()
arguments=("$@")
for ((i = 0; i < ${#arguments[@]}; ++i)); do
  if [ "${arguments[i]}" = -L ] && [[ "${arguments[i + 1]-}" =~ ^(unit|ui)$ ]]; then
    targets=(--target "tests_${arguments[i + 1]}")
  fi
done

failed=()
# pass NAME BUILD-FUNCTION FOLDER CMAKE-OPTION...: builds the folder and runs its tests.
pass() {
  local name=$1 build=$2 folder=$3
  shift 3
  echo "== $name"
  if "$build" "$folder" "${targets[@]}" "$@" &&
     (cd "$top/$folder" && ctest --output-on-failure --parallel "$(nproc)" "${arguments[@]}"); then
    return 0
  fi
  failed+=("$name")
}

pass "as built for users" build_into build -DBUILD_TESTING=ON

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$top/tests/leaks.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pass "under the sanitizers" build_into build-sanitize -DBUILD_TESTING=ON -DPHYSCALC_SANITIZE=ON
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

pass "built for Windows, under Wine" build_windows_into build-windows -DBUILD_TESTING=ON

if ((${#failed[@]})); then
  printf 'Failed: %s\n' "${failed[@]}"
  exit 1
fi

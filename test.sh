#!/usr/bin/env bash
# Sets up on a fresh Debian 12 machine what the program and its tests need, builds
# everything and runs every test in four passes: as built for users, under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, built for Windows under
# Wine, and the page built for WebAssembly, in node and headless chromium. The first run on a machine also builds Qt for Windows (see the README). Arguments go to
# ctest (for example -R Behaviour, or -L unit for the fast tests: with -L unit or -L ui only
# what those tests run is built). Each pass says which tests its build left out for want of
# their tools, and which cases skipped as known. A pass that fails does not stop the next. A
# pass whose build has no test that the arguments choose says so and runs none; the status is
# 1 when any pass failed, or when no pass ran a test. Under CI (CI=true) a pass fails when its
# build leaves a test out for want of a tool: its configuration fails.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
source "$top/scripts/windows_setup.sh"
source "$top/scripts/web_setup.sh"
source "$top/scripts/pass_report.sh"
install_packages "${program_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}" \
  "${web_packages[@]}" "${page_packages[@]}"
russian_locale

# What the chosen tests need: a label's own target for -L unit and -L ui, else everything.
targets=()
arguments=("$@")
for ((i = 0; i < ${#arguments[@]}; ++i)); do
  if [ "${arguments[i]}" = -L ] && [[ "${arguments[i + 1]-}" =~ ^(unit|ui)$ ]]; then
    targets=(--target "tests_${arguments[i + 1]}")
  fi
done

failed=() ran=() ran_none=()
# pass NAME FOLDER [--windows] CMAKE-OPTION...: builds the folder and runs its tests.
pass() {
  local name=$1 folder=$2 sound=true
  shift 2
  echo "== $name"
  if ! build_into "$folder" "${targets[@]}" "$@"; then
    failed+=("$name")
    return 0
  fi
  tests_left_out "$folder"
  if ((${#arguments[@]})) && [ "$(tests_chosen "$folder" "${arguments[@]}")" = 0 ]; then
    echo "Ran no test: no test of $folder/ matches ${arguments[*]} (ctest -N there lists them)"
    ran_none+=("$name")
  else
    (cd "$top/$folder" &&
     ctest --output-on-failure --no-tests=error --parallel "$(nproc)" "${arguments[@]}") ||
      sound=false
    known_skips "$folder"
    ran+=("$name")
  fi
  $sound || failed+=("$name")
}

pass "as built for users" build -DBUILD_TESTING=ON

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$top/tests/leaks.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pass "under the sanitizers" build-sanitize -DBUILD_TESTING=ON -DPHYSCALC_SANITIZE=ON
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

pass "built for Windows, under Wine" build-windows --windows -DBUILD_TESTING=ON

pass "the page, in WebAssembly" build-web --web -DBUILD_TESTING=ON

# passes NAME...: the names on one line.
passes() {
  local line
  printf -v line '%s; ' "$@"
  echo "${line%; }"
}
if ((${#ran_none[@]})); then
  if ((${#ran[@]})); then
    echo "Ran no test: $(passes "${ran_none[@]}")"
  else
    echo "No pass ran a test: none matches ${arguments[*]}"
    failed+=("${ran_none[@]}")
  fi
fi
if ((${#failed[@]})); then
  echo "Failed: $(passes "${failed[@]}")"
  exit 1
fi

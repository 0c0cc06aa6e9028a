#!/usr/bin/env bash
# What test.sh says of a pass besides ctest's own report: the tests the build left out, and
# the cases that skipped as known. Sourcing this file only defines the functions below; it
# needs scripts/setup.sh, scripts/windows_setup.sh and scripts/web_setup.sh sourced first.

# tests_left_out FOLDER: prints the tests that the build tree's configuration left out for
# want of their tools (cmake/ToolsFound.cmake writes them). Under CI (CI=true) its status
# is 1 when one of those tools is one that test.sh installs.
tests_left_out() {
  local status=0 fields tool list
  while IFS=$'\t' read -r -a fields; do
    printf -v list '%s, ' "${fields[@]:2}"
    echo "Left out: the ${fields[1]} tests of ${fields[0]}, which need ${list%, }"
    for tool in "${fields[@]:2}"; do
      if [ "${CI-}" = true ] && test_sh_installs "$tool"; then
        echo "  test.sh installs $tool: under CI this fails the pass"
        status=1
      fi
    done
  done <"$top/$1/tests-left-out.txt"
  return "$status"
}

# test_sh_installs TOOL: whether test.sh installs the tool: it is one of its packages, or a
# program in the folders where the packages put theirs, though the build missed it (as when
# it is off PATH).
test_sh_installs() {
  local package folder
  for package in "${program_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}" \
    "${web_packages[@]}" "${page_packages[@]}"; do
    [ "$package" = "$1" ] && return 0
  done
  [[ $1 == /* ]] && return 1
  for folder in /usr/bin /usr/sbin /bin /sbin; do
    [ -x "$folder/$1" ] && return 0
  done
  return 1
}

# known_skips FOLDER: prints the cases that skipped, as known, in the tests that ctest ran
# there last; tests/support/known_skips.cpp writes the lines into their output.
known_skips() {
  local log="$top/$1/Testing/Temporary/LastTest.log"
  [ -f "$log" ] || return 0
  grep -a '^Known skip: ' "$log" | tr -d '\r' | sort -u || true
}

# tests_chosen FOLDER ARGUMENT...: how many of the build tree's tests ctest would run with
# these arguments.
tests_chosen() {
  local folder=$1
  shift
  (cd "$top/$folder" && ctest -N "$@") | sed -n 's/^Total Tests: //p'
}

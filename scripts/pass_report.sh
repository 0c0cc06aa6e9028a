#!/usr/bin/env bash
# What test.sh says of a pass besides ctest's own report: the tests the build left out, and
# the cases that skipped as known. Sourcing this file only defines the functions below, for a
# script that sets top, the clone's folder.

# tests_left_out FOLDER: prints the tests that the build tree's configuration left out for
# want of their tools (cmake/ToolsFound.cmake writes them; under CI it fails instead).
tests_left_out() {
  local fields list
  while IFS=$'\t' read -r -a fields; do
    printf -v list '%s, ' "${fields[@]:2}"
    echo "Left out: the ${fields[1]} tests of ${fields[0]}, which need ${list%, }"
  done <"$top/$1/tests-left-out.txt"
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

#pragma once
// The cases known to skip, each with its reason (known_skips.cpp). Every other skip fails
// its case: under Wine a program's whole run is one test, where a skip would pass unseen.

// Makes GoogleTest print each known skip, "Known skip: Suite.Case: reason" (./test.sh
// shows these lines), and fail every other. Where PHYSCALC_EVERY_CASE_RUNS is set, as in
// a run of chosen cases under a setting they exist to check, no skip is known.
void CheckSkips();

#!/usr/bin/env python3
"""Without a display the program says so in one line of its own and ends with status 1: no
abort, no core dump, none of Qt's advice to reinstall it.

    no_display_test.py <physcalc binary>
"""
import os
import subprocess
import sys
import tempfile

DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")

# (the display variables set, what the line says after "cannot open a display: ")
CASES = [
    ({}, "neither DISPLAY nor WAYLAND_DISPLAY is set"),
    ({"DISPLAY": ":4242"}, 'DISPLAY=":4242" cannot be reached'),
    ({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "physcalc-nowhere"},
     'QT_QPA_PLATFORM="wayland" and WAYLAND_DISPLAY="physcalc-nowhere" cannot be reached'),
]


def main():
    binary = sys.argv[1]
    base = {name: value for name, value in os.environ.items() if name not in DISPLAY_VARIABLES}
    # A session's runtime folder, where a Wayland compositor would put its socket.
    runtime = tempfile.TemporaryDirectory()
    base["XDG_RUNTIME_DIR"] = runtime.name
    failures = []
    for variables, why in CASES:
        done = subprocess.run([binary], env={**base, **variables}, capture_output=True,
                              text=True, timeout=30)
        wanted = f"physcalc: cannot open a display: {why}\n"
        if done.returncode != 1 or done.stderr != wanted:
            failures.append(f"{variables}: status {done.returncode}, stderr {done.stderr!r}")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(CASES) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

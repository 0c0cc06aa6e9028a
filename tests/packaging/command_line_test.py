#!/usr/bin/env python3
"""The program started where there is no display: its options are answered all the same,
and without one it says in one line of its own that it cannot open a display and ends with
status 1 (no abort, no core dump, none of Qt's advice to reinstall it). It is started with
no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM but those a case names.

    command_line_test.py [--through LAUNCHER] <physcalc binary> <version>

Through a launcher (wine.sh, for the Windows program, whose standard handles are then pipes)
only the options are tried: on Windows the window system is always there.
"""
import os
import subprocess
import sys
import tempfile

USAGE_START = "Usage: physcalc [--help | --version]\n"
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


def refusal(argument):
    return f"physcalc: unknown option '{argument}'; see physcalc --help\n"


def no_display(why):
    return f"physcalc: cannot open a display: {why}\n"


def nothing(out): return out == ""


def option_cases(version):
    """(arguments, display variables, exit status, a check of stdout, stderr)"""
    def usage(out): return out.startswith(USAGE_START) and "--version" in out
    def version_line(out): return out == f"physcalc {version}\n"
    return [
        (["--help"], {}, 0, usage, ""),
        (["--version"], {}, 0, version_line, ""),
        # The first argument decides.
        (["--help", "--bogus"], {}, 0, usage, ""),
        (["--version", "--help"], {}, 0, version_line, ""),
        (["--bogus", "--help"], {}, 2, nothing, refusal("--bogus")),
        # Qt's own options are not taken either.
        (["-platform", "offscreen"], {}, 2, nothing, refusal("-platform")),
        (["-h"], {}, 2, nothing, refusal("-h")),
        (["--help=all"], {}, 2, nothing, refusal("--help=all")),
        ([""], {}, 2, nothing, refusal("")),
    ]


def display_cases():
    """No options: the program needs a display. The rows as option_cases gives them."""
    wayland = {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "physcalc-nowhere"}
    return [
        ([], {}, 1, nothing, no_display("neither DISPLAY nor WAYLAND_DISPLAY is set")),
        ([], {"DISPLAY": ":4242"}, 1, nothing, no_display('DISPLAY=":4242" cannot be reached')),
        ([], wayland, 1, nothing, no_display(
            'QT_QPA_PLATFORM="wayland" and WAYLAND_DISPLAY="physcalc-nowhere" cannot be reached')),
    ]


def main():
    launcher = sys.argv[2:3] if sys.argv[1] == "--through" else []
    binary, version = sys.argv[1 + 2 * len(launcher):]
    base = {name: value for name, value in os.environ.items() if name not in DISPLAY_VARIABLES}
    # A session's runtime folder, where a Wayland compositor would put its socket.
    runtime = tempfile.TemporaryDirectory()
    base["XDG_RUNTIME_DIR"] = runtime.name
    failures = []
    table = option_cases(version) + ([] if launcher else display_cases())
    for arguments, variables, status, out_is_right, err in table:
        done = subprocess.run([*launcher, binary, *arguments], env={**base, **variables},
                              capture_output=True, text=True, timeout=30)
        if done.returncode != status or not out_is_right(done.stdout) or done.stderr != err:
            failures.append(f"physcalc {arguments} with {variables}: status {done.returncode}, "
                            f"stdout {done.stdout!r}, stderr {done.stderr!r}")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(table) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

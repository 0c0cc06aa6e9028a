#!/usr/bin/env python3
"""The program's options, answered without a display: the program is started with no
DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, where reaching Qt's window system would abort it.

    command_line_test.py <physcalc binary> <version>
"""
import os
import subprocess
import sys

USAGE_START = "Usage: physcalc [--help | --version]\n"


def refusal(argument):
    return f"physcalc: unknown option '{argument}'; see physcalc --help\n"


def cases(version):
    """(arguments, exit status, a check of stdout, stderr)"""
    def usage(out): return out.startswith(USAGE_START) and "--version" in out
    def nothing(out): return out == ""
    def version_line(out): return out == f"physcalc {version}\n"
    return [
        (["--help"], 0, usage, ""),
        (["--version"], 0, version_line, ""),
        # The first argument decides.
        (["--help", "--bogus"], 0, usage, ""),
        (["--version", "--help"], 0, version_line, ""),
        (["--bogus", "--help"], 2, nothing, refusal("--bogus")),
        # Qt's own options are not taken either.
        (["-platform", "offscreen"], 2, nothing, refusal("-platform")),
        (["-h"], 2, nothing, refusal("-h")),
        (["--help=all"], 2, nothing, refusal("--help=all")),
        ([""], 2, nothing, refusal("")),
    ]


def main():
    binary, version = sys.argv[1:3]
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    failures = []
    table = cases(version)
    for arguments, status, out_is_right, err in table:
        done = subprocess.run([binary, *arguments], env=env, capture_output=True, text=True,
                              timeout=30)
        if done.returncode != status or not out_is_right(done.stdout) or done.stderr != err:
            failures.append(f"physcalc {arguments}: status {done.returncode}, "
                            f"stdout {done.stdout!r}, stderr {done.stderr!r}")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(table) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

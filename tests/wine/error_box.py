#!/usr/bin/python3
"""The error box's test program (error_box_test.cpp) on Wine's windows platform, where the
program shows Windows' own message box, on a private X desktop, in the test's own prefix
(PHYSCALC_WINE_PREFIX), where Wine places, minimises and activates the windows itself, as
Windows does (openbox, whose answers to a window minimised and restored come when they like,
would move the activation after the test has looked).

    error_box.py WINE_SH ERROR_BOX_TEST_EXE
"""
import subprocess
import sys

from harness import outcome
from harness.desktop import Desktop, StepFailed
from harness.wine_prefix import Prefix


def main():
    wine_sh, test = sys.argv[1:3]
    with Desktop() as desktop, Prefix.the_tests():
        env = dict(desktop.env, QT_QPA_PLATFORM="windows", LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
        subprocess.run([wine_sh, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
                        "/t", "REG_SZ", "/d", "N", "/f"], env=env, capture_output=True, check=True,
                       timeout=120)
        done = subprocess.run([wine_sh, test], env=env, capture_output=True, timeout=240)
        output = done.stdout.decode("utf-8", "replace")
        print(output + done.stderr.decode("utf-8", "replace"))
        if done.returncode != 0 or "[  PASSED  ] 1 test" not in output:
            raise StepFailed(f"error_box_test.exe ended with status {done.returncode}")


if __name__ == "__main__":
    outcome.run("The error box on Windows' own message box", main)

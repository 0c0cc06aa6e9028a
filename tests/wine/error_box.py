#!/usr/bin/python3
"""The error box's test program (error_box_test.cpp) on Wine's windows platform, where the
program shows Windows' own message box, on a private X desktop, in a prefix of its own where
Wine places, minimises and activates the windows itself, as Windows does (openbox, whose
answers to a window minimised and restored come when they like, would move the activation
after the test has looked).

    error_box.py WINE_SH ERROR_BOX_TEST_EXE PREFIX
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import outcome  # noqa: E402
from desktop import Desktop, StepFailed  # noqa: E402


def main():
    wine_sh, test, prefix = sys.argv[1:4]
    stop = dict(os.environ, WINEPREFIX=prefix)
    with Desktop() as desktop:
        env = dict(desktop.env, PHYSCALC_WINE_PREFIX=prefix, QT_QPA_PLATFORM="windows",
                   LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
        subprocess.run(["wineserver", "-k"], env=stop, capture_output=True)
        try:
            subprocess.run([wine_sh, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
                            "/t", "REG_SZ", "/d", "N", "/f"], env=env, capture_output=True, check=True,
                           timeout=120)
            done = subprocess.run([wine_sh, test], env=env, capture_output=True, timeout=240)
        finally:
            subprocess.run(["wineserver", "-k"], env=stop, capture_output=True)
        output = done.stdout.decode("utf-8", "replace")
        print(output + done.stderr.decode("utf-8", "replace"))
        if done.returncode != 0 or "[  PASSED  ] 1 test" not in output:
            raise StepFailed(f"error_box_test.exe ended with status {done.returncode}")


if __name__ == "__main__":
    outcome.run("The error box on Windows' own message box", main)

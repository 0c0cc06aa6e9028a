#!/usr/bin/python3
"""The heat-of-fusion dialog on a Windows with no narrow face at all, as a school PC without
Office is: the dialog test program on Wine's windows platform, which takes its faces from the
system as Windows does (Qt's offscreen platform reads the files of QT_QPA_FONTDIR instead),
in a prefix of its own without Liberation Sans Narrow, and with fontconfig shown no folder, so
that Wine adds none of the host's faces either. Every control of the shown dialog keeps apart
from the others and a ten-character number fits its field.

    no_narrow_face.py WINE_SH DIALOGS_TEST_EXE

in the test's own prefix (PHYSCALC_WINE_PREFIX), made anew.
"""
import glob
import os
import subprocess
import sys
import tempfile

from harness import outcome
from harness.desktop import Desktop, StepFailed
from harness.wine_prefix import Prefix

TESTS = ["AllDialogs/Looks.KeepEveryControlInTheClientAreaAndApartFromTheOthers/Form4",
         "FieldRoom.ShowsATenCharacterNumberWhole"]
FONTS_KEY = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts"


def wine(env, wine_sh, *command):
    done = subprocess.run([wine_sh, *command], env=env, capture_output=True, timeout=120)
    return done.returncode, done.stdout.decode("utf-8", "replace")


def narrow_files(prefix):
    return glob.glob(prefix.unix("windows", "Fonts", "*Narrow*"))


def narrow_faces(env, wine_sh, prefix):
    """The narrow faces that Wine could load in the prefix: files in its Fonts folder, and the
    faces it lists in the registry, where it also writes those that fontconfig shows it."""
    files = narrow_files(prefix)
    status, listed = wine(env, wine_sh, "reg", "query", FONTS_KEY)
    if status != 0:
        raise StepFailed(f"reg query {FONTS_KEY} failed")
    return files + [line.strip() for line in listed.splitlines() if "narrow" in line.lower()]


def main():
    wine_sh, dialogs_test = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as scratch, Desktop() as desktop, \
            Prefix.the_tests() as prefix:
        config = os.path.join(scratch, "fonts.conf")
        with open(config, "w") as conf:
            conf.write("<?xml version='1.0'?>\n<fontconfig></fontconfig>\n")
        env = dict(desktop.env, FONTCONFIG_FILE=config, QT_QPA_PLATFORM="windows")
        prefix.remove()
        # wine.sh makes the prefix with the build's faces, the narrow ones among them.
        wine(env, wine_sh, "cmd", "/c", "exit")
        for face in narrow_files(prefix):
            os.remove(face)
        status, output = wine(env, wine_sh, dialogs_test, "--gtest_filter=" + ":".join(TESTS))
        left = narrow_faces(env, wine_sh, prefix)
        if left:
            raise StepFailed(f"the prefix has narrow faces: {left}")
        if status != 0 or any(f"[       OK ] {test} " not in output for test in TESTS):
            raise StepFailed(f"without a narrow face:\n{output}")


if __name__ == "__main__":
    outcome.run("Without a narrow face", main)

#!/usr/bin/env python3
"""The program as installed: valid desktop entry and AppStream metadata, exactly the
expected files under a fresh prefix, and the installed program starting from there.

    installed_test.py <build folder>
"""
import os
import subprocess
import sys
import tempfile

from harness import outcome
from harness.desktop import Desktop, StepFailed

APP_ID = "io.github.physcalc.Physcalc"
EXPECTED = sorted(
    ["bin/physcalc",
     f"share/applications/{APP_ID}.desktop",
     f"share/metainfo/{APP_ID}.metainfo.xml",
     f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
     "share/man/man1/physcalc.1.gz",
     "share/man/ru/man1/physcalc.1.gz",
     "share/doc/physcalc/copyright",
     "share/doc/physcalc/changelog.gz"]
    + [f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in (16, 22, 24, 32, 48, 64, 128, 256)])


def check(command):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise StepFailed(f"{' '.join(command)}:\n{done.stdout}{done.stderr}")


def main():
    build = sys.argv[1]
    with tempfile.TemporaryDirectory() as prefix:
        check(["cmake", "--install", build, "--prefix", prefix])
        installed = sorted(os.path.relpath(os.path.join(folder, name), prefix)
                           for folder, _, names in os.walk(prefix) for name in names)
        if installed != EXPECTED:
            raise StepFailed(f"installed files: {installed}")
        check(["desktop-file-validate", f"{prefix}/share/applications/{APP_ID}.desktop"])
        check(["appstreamcli", "validate", "--no-net",
               f"{prefix}/share/metainfo/{APP_ID}.metainfo.xml"])
        # Nothing is read from the source or the build folder: run it from elsewhere.
        with Desktop() as desktop:
            program = desktop.start([f"{prefix}/bin/physcalc"], "C.UTF-8")
            main_window = desktop.window("Вычисление физических формул")
            desktop.close_program(program, main_window)


if __name__ == "__main__":
    outcome.run("installed", main)

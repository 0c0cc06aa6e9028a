#!/usr/bin/python3
"""The main window and every dialog in Windows' own dark mode: the prefix's "apps use the
light theme" off, and Qt asked to follow the system's dark palette (darkmode=2), the strongest
a desktop can press; the app test's dark-desktop cases on Wine's own platform, which first
check that the platform theme is dark, then that every window keeps its designed light look
with dark text.

    dark_mode_test.py WINE_SH PROGRAM_FOLDER
"""
import subprocess
import sys

from harness.wine_user import Wine, own_prefix
from harness import outcome
from harness.desktop import Desktop, StepFailed

PERSONALIZE = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
CASES = "DesktopStyle.*:DarkDesktop.*"


def main():
    wine_sh, folder = sys.argv[1:3]
    with own_prefix(wine_sh, folder) as settings:
        settings.registry(PERSONALIZE, "AppsUseLightTheme", 0, kind="REG_DWORD")
        with Desktop(window_manager=False) as desktop:
            wine = Wine(desktop, wine_sh, folder, "ru_RU.UTF-8")
            done = subprocess.run(
                [wine_sh, f"{folder}/app_test.exe", f"--gtest_filter={CASES}"],
                env=wine.env(QT_QPA_PLATFORM="windows:darkmode=2", PHYSCALC_ASKED_DARK="windows"),
                capture_output=True, timeout=240)
        if done.returncode != 0:
            raise StepFailed("in Windows' dark mode:\n" + done.stdout.decode("utf-8", "replace"))


if __name__ == "__main__":
    outcome.run("Windows' dark mode", main)

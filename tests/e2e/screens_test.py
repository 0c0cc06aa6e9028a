#!/usr/bin/python3
"""The program on the screens pupils' computers have, with no window manager to pull a
window onto the screen (Windows pulls none): every window it opens lies wholly on the
screen, and on a 1920 × 1080 screen every window stands exactly at its designed place.

    screens_test.py <physcalc binary> <dialog_facts> <folder for screenshots>

It leaves screens-1366x768.png, the whole screen with every dialog open, and a PNG of every
window at 1366 × 768 (screens-1366x768-Form3.png, …) in the folder.
"""
import os
import sys

from harness import dialog_facts, outcome
from harness.desktop import Desktop, StepFailed
from harness.menu import MAIN_CAPTION, open_from_menu
from harness.screens import MAIN_WINDOW, SCREENS, SHOTS_OF, check_place, label


def session(binary, dialogs, size, shots):
    with Desktop(*size, window_manager=False) as desktop:
        program = desktop.start([binary], "ru_RU.UTF-8")
        windows = [("Form1", desktop.window(MAIN_CAPTION), MAIN_WINDOW)]
        for dialog in dialogs:
            windows.append((dialog["name"], open_from_menu(desktop, dialog_facts.menu_path(dialog)),
                            dialog["window"]))
        for name, window, designed in windows:
            # With no window manager no frame is drawn: the window is its client area, which
            # stands where the program puts the window.
            check_place(desktop, desktop.geometry(window), f"{name} on the {label(size)} screen",
                        designed, size)
            if size == SHOTS_OF:
                desktop.screenshot(window, os.path.join(shots, f"screens-{label(size)}-{name}.png"))
        if size == SHOTS_OF:
            desktop.screenshot("root", os.path.join(shots, f"screens-{label(size)}.png"))
        program.terminate()
        if program.wait(10) != 0:
            raise StepFailed(f"the program ended with status {program.returncode}")


def main():
    binary, facts, shots = sys.argv[1:4]
    dialogs = dialog_facts.read(facts)
    os.makedirs(shots, exist_ok=True)
    for size in SCREENS:
        session(binary, dialogs, size, shots)


if __name__ == "__main__":
    outcome.run("screens", main)

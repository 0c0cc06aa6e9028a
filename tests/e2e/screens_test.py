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

import dialog_facts
import outcome
from desktop import Desktop, StepFailed
from menu import MAIN_CAPTION, open_from_menu

# 1024 × 768; a 1366 × 768 laptop; a 1920 × 1080 one at 150 % and at 125 %; the designed one.
SCREENS = [(1024, 768), (1366, 768), (1280, 720), (1536, 864), (1920, 1080)]
DESIGNED_SCREEN = (1920, 1080)
SHOTS_OF = (1366, 768)
MAIN_WINDOW = dict(left=471, top=168)


def on_screen(desktop, window, name):
    left, top, width, height = desktop.geometry(window)
    if left < 0 or top < 0 or left + width > desktop.width or top + height > desktop.height:
        raise StepFailed(f"{name} at {left},{top} {width}×{height} leaves the "
                         f"{desktop.width} × {desktop.height} screen")


def at_designed_place(desktop, window, name, designed):
    left, top = desktop.origin(window)
    if (left, top) != (designed["left"], designed["top"]):
        raise StepFailed(f"{name} is at {left},{top}, not at its designed "
                         f"{designed['left']},{designed['top']}")


def session(binary, dialogs, size, shots):
    width, height = size
    label = f"{width}x{height}"
    with Desktop(width, height, window_manager=False) as desktop:
        program = desktop.start([binary], "ru_RU.UTF-8")
        main = desktop.window(MAIN_CAPTION)
        windows = [("Form1", main, MAIN_WINDOW)]
        for dialog in dialogs:
            windows.append((dialog["name"], open_from_menu(desktop, dialog_facts.menu_path(dialog)),
                            dialog["window"]))
        for name, window, designed in windows:
            on_screen(desktop, window, f"{name} on the {label} screen")
            if size == DESIGNED_SCREEN:
                at_designed_place(desktop, window, name, designed)
            if size == SHOTS_OF:
                desktop.screenshot(window, os.path.join(shots, f"screens-{label}-{name}.png"))
        if size == SHOTS_OF:
            desktop.screenshot("root", os.path.join(shots, f"screens-{label}.png"))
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

#!/usr/bin/python3
"""physcalc.exe under Wine at the scales laptops are set to, as Windows sets them: the
prefix's screen resolution (LogPixels) at 120, 144 and 192 dots per inch, on a screen that
scale of 1920 × 1080, with Wine drawing and placing the windows itself, as Windows does. The
main window and a dialog are their designed size times the scale in the screen's pixels,
each formula picture is the one drawn for the scale, pixel for pixel, and in every dialog,
shown on Wine's own platform at that scale, every text is whole and apart from the others
(the dialog tests' look and unit text checks).

    wine_scale_test.py WINE_SH PROGRAM_FOLDER DIALOG_FACTS_JSON SCREENSHOT_FOLDER PICTURES

It writes <percent>-Form1.png and <percent>-Form3.png into the folder (125-Form1.png, …).
"""
import os
import subprocess
import sys

from harness.wine_user import DESKTOP_SETTINGS, Keyboard, Wine, click_on, own_prefix, visible_frame
from harness import dialog_facts, outcome, pictures
from harness.desktop import Desktop, StepFailed, wait_for
from harness.grey_image import GreyImage
from harness.menu import MAIN_CAPTION
from harness.screens import MAIN_WINDOW

SCALES = [(120, 1.25), (144, 1.5), (192, 2.0)]
# Where the formula pictures stand in the main window's client area below its menu bar, as
# designed, by name.
PICTURES = {"ohms_law": (40, 184), "conductor_resistance": (136, 232), "current_heat": (248, 192)}
# The dialog tests that show every text whole and apart from the others; the check that the
# screen has the scale asked for first.
LOOKS = ["Scale.*", "AllDialogs/UnitTexts.*",
         "AllDialogs/Looks.KeepEveryControlInTheClientAreaAndApartFromTheOthers/*"]
# The menu bar stands between the client area's top and the pictures' area: this high at
# most, in logical pixels.
MENU_BAR = 40


def scaled_window(desktop, window, designed, scale, name):
    """The window's shown rectangle, once it is its designed size times the scale: Qt gives
    the frame's widths in whole pixels of its own, so each edge may be off by a part of one."""
    width, height = round(designed["width"] * scale), round(designed["height"] * scale)
    try:
        return visible_frame(desktop, window, width, height, slack=2 * scale)
    except StepFailed as failure:
        raise StepFailed(f"{name} at {round(scale * 100)} %: {failure}") from None


def pictures_drawn_for(wine, path, scale, resources):
    """Each picture of the main window, found in its screenshot below the menu bar, is the one
    drawn for the scale."""
    image = GreyImage(path)
    window_left, window_top = wine.desktop.geometry(wine.desktop.window(MAIN_CAPTION))[:2]
    client_left, client_top = wine.client_origin(MAIN_CAPTION)
    for name, (x, y) in PICTURES.items():
        picture = pictures.drawn(resources, name, scale)
        left = client_left - window_left + round(x * scale)
        top = client_top - window_top + round(y * scale)
        found = min(((pictures.difference(image, left + dx, top + dy, picture), dy)
                     for dy in range(0, round(MENU_BAR * scale)) for dx in (-1, 0, 1)),
                    key=lambda found: found[0])
        pictures.expect_drawn_for(image, left, top + found[1], picture, name)


def painted_screenshot(desktop, window, path):
    """A screenshot of the window once it is drawn: most of it the windows' white."""
    def painted():
        desktop.screenshot(window, path)
        image = GreyImage(path)
        return sum(level > 200 for level in image.levels) > len(image.levels) // 2
    wait_for(f"window {window} is drawn", painted)


def session(wine_sh, folder, form3, shots, resources, scale):
    percent = round(scale * 100)
    with Desktop(round(1920 * scale), round(1080 * scale), window_manager=False) as desktop:
        wine = Wine(desktop, wine_sh, folder, "ru_RU.UTF-8")
        program = wine.start()
        main = desktop.window(MAIN_CAPTION, 60)
        scaled_window(desktop, main, MAIN_WINDOW, scale, "the main window")
        path = os.path.join(shots, f"{percent}-Form1.png")
        painted_screenshot(desktop, main, path)
        pictures_drawn_for(wine, path, scale, resources)
        user = Keyboard(desktop, wine, ",", lambda m: click_on(desktop, m))
        dialog = user.open(form3)
        scaled_window(desktop, dialog, form3["window"], scale, form3["name"])
        painted_screenshot(desktop, dialog, os.path.join(shots, f"{percent}-{form3['name']}.png"))
        program.terminate()
        program.wait(30)
        done = subprocess.run(
            [wine_sh, os.path.join(folder, "dialogs_test.exe"), "--gtest_filter=" + ":".join(LOOKS)],
            env=wine.env(QT_QPA_PLATFORM="windows", PHYSCALC_ASKED_SCALE=str(scale)),
            capture_output=True, timeout=240)
        if done.returncode != 0:
            failed = [line for line in done.stdout.decode("utf-8", "replace").splitlines()
                      if "Failure" in line or "overlaps" in line or "leaves" in line
                      or line.startswith("[  FAILED")]
            raise StepFailed(f"the dialogs' texts at {percent} %:\n" + "\n".join(failed))


def main():
    wine_sh, folder, facts, shots, resources = sys.argv[1:6]
    form3 = next(dialog for dialog in dialog_facts.read(facts) if dialog["name"] == "Form3")
    os.makedirs(shots, exist_ok=True)
    with own_prefix(wine_sh, folder) as settings:
        settings.managed(False)
        for dots, scale in SCALES:
            settings.registry(DESKTOP_SETTINGS, "LogPixels", dots, kind="REG_DWORD")
            session(wine_sh, folder, form3, shots, resources, scale)
            settings.stop()


if __name__ == "__main__":
    outcome.run("Wine at 125 %, 150 % and 200 %", main)

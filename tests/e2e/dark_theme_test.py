#!/usr/bin/python3
"""The program keeps its light look on a desktop with a dark theme: dark text on light ground
in the main window and in a dialog, with GTK's dark Adwaita through Qt's GTK platform theme,
and with the dark Adwaita Qt style asked for.

    dbus-run-session -- dark_theme_test.py <physcalc binary> <folder for screenshots>

It writes dark-<theme>-Form1.png and dark-<theme>-Form3.png into the folder.
"""
import os
import sys

import pyatspi

from harness import accessible, outcome
from harness.desktop import Desktop, StepFailed, wait_for
from harness.grey_image import GreyImage
from harness.user import HEAT_OF_COMBUSTION, MAIN_CAPTION, User

DARK_THEMES = [
    ("gtk3", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}),
    ("adwaita", {"QT_STYLE_OVERRIDE": "Adwaita-Dark"}),
]

# The controls whose text must be dark, and those of which only the ground is checked: a
# unit box shows its working unit greyed, as a placeholder.
TEXT_ROLES = {pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT,
              pyatspi.ROLE_MENU_ITEM}
GROUND_ROLES = {pyatspi.ROLE_COMBO_BOX}
# Grey levels, 0 black to 255 white: the darkest pixel of a text at most this, the median
# pixel of a control, its ground, at least that.
DARK_TEXT = 64
LIGHT_GROUND = 192


def checked_controls(frame):
    """The shown controls of the window that have a ground and maybe a text to check."""
    return [control for control in accessible.descendants(frame)
            if control.getRole() in TEXT_ROLES | GROUND_ROLES
            and control.getState().contains(pyatspi.STATE_SHOWING)]


def unlike_light(image, corner, controls):
    """What is not dark on light in the image, whose top-left pixel is at corner on the
    screen."""
    for control in controls:
        left, top, width, height = accessible.extents(control)
        rows = image.rows(left - corner[0], top - corner[1], width, height)
        levels = b"".join(rows)
        if not levels:
            yield f'"{control.name}" is outside the window'
            continue
        ground = sorted(levels)[len(levels) // 2]
        if ground < LIGHT_GROUND:
            yield f'"{control.name}" on ground of grey {ground}'
        if control.getRole() in TEXT_ROLES and min(levels) > DARK_TEXT:
            yield f'"{control.name}" with text no darker than grey {min(levels)}'


def dark_on_light(desktop, window, frame, path):
    """Takes the window's screenshot until it shows every control dark on light, for a few
    seconds at most; answers what is still not, the screenshot's name before each."""
    controls = checked_controls(frame)
    left, top = desktop.origin(window)
    frame_left, _, frame_top, _ = desktop.frame(window)
    name = os.path.basename(path)
    faults = []

    def light():
        desktop.screenshot(window, path)
        faults[:] = unlike_light(GreyImage(path), (left - frame_left, top - frame_top), controls)
        return not faults
    try:
        wait_for(f"{name} is dark on light", light, seconds=5)
    except StepFailed:
        return [f"{name}: {fault}" for fault in faults]
    return []


def look(desktop, program, theme, shots):
    """What is not dark on light in the main window and in a dialog."""
    main_window = desktop.window(MAIN_CAPTION)
    faults = dark_on_light(desktop, main_window, accessible.window(program, MAIN_CAPTION),
                           os.path.join(shots, f"dark-{theme}-Form1.png"))
    window, form = User(desktop, program, ",").open(HEAT_OF_COMBUSTION)
    for field in form.fields.values():
        field.queryEditableText().setTextContents("1")
    faults += dark_on_light(desktop, window, form.frame,
                            os.path.join(shots, f"dark-{theme}-{HEAT_OF_COMBUSTION['name']}.png"))
    desktop.close_program(program, main_window)
    return faults


def main():
    binary, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    faults = []
    with Desktop() as desktop:
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        for theme, variables in DARK_THEMES:
            program = desktop.start([binary], "ru_RU.UTF-8", **variables)
            faults += look(desktop, program, theme, shots)
    if faults:
        raise StepFailed("not dark on light:\n" + "\n".join(faults))


if __name__ == "__main__":
    outcome.run("dark theme", main)

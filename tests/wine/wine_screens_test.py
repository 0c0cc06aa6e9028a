#!/usr/bin/python3
"""physcalc.exe under Wine with Wine placing and activating its windows itself, as Windows
does (the prefix's Managed = N), on private X servers the size of the screens pupils have.

    wine_screens_test.py WINE_SH PROGRAM_FOLDER DIALOG_FACTS_JSON SCREENSHOT_FOLDER

On 1024 × 768, 1366 × 768, 1280 × 720, 1536 × 864 and 1920 × 1080 screens every window it
opens lies wholly on the screen, and on 1920 × 1080 at its designed place. On 1366 × 768,
beside another program's window, the error and help boxes: their texts, the error box
brought to the front by a click on the main window after the pupil switched to the other
program, and, once a box is closed, the keys typed landing in the field that had the focus,
the other program never activated meanwhile. (Under a window manager the manager alone
chooses the window that gets the keyboard when one closes, and openbox never chooses one kept
off the taskbar, as the dialogs are: so these are seen without one.) It writes
screens-1366x768.png, a PNG of every window there, and of both boxes into the folder.
"""
import os
import sys
import tempfile

from harness.wine_user import (Keyboard, Wine, click_on, empty_spot, message_box, own_prefix,
                       screenshot_on_failure, visible_frame)
from harness import dialog_facts, outcome
from harness.desktop import Desktop, StepFailed, ends_well, wait_for
from harness.menu import MAIN_CAPTION
from harness.screens import MAIN_WINDOW, SCREENS, SHOTS_OF, check_place, label
from harness.solves import expect

ERROR_TEXT = "'x' is not a valid floating point value."
# A quantity label is clicked for its help at this point of the dialog's client area: inside
# "q = " of the heat-of-combustion dialog, at 56,24 as designed.
HELP_CLICK = ("Form3", "q", (62, 32))


def stacked_on_top(desktop, window):
    """Whether the window is the topmost of the screen's windows."""
    tree = desktop.run("xwininfo", "-root", "-children")
    children = [line.split()[0] for line in tree.splitlines() if line.strip().startswith("0x")]
    shown = [w for w in children if "IsViewable" in desktop.run("xwininfo", "-id", w)]
    return bool(shown) and int(shown[0], 16) == int(window)


def boxes_where_wine_activates(wine, user, main, by_name, shots):
    """The error box and a help box, as Windows shows them, with another program's window
    open beside physcalc, as a pupil may have one."""
    desktop = wine.desktop
    window = user.open(by_name["Form3"])
    user.fill("q", "x")
    user.fill("m", "2")
    with tempfile.TemporaryFile("w+") as activations:
        # Over the middle of the screen, where the error box stands, not over the spot of
        # the main window a click goes to.
        other = wine.start("other_program.exe", "400", "250", "560", "260", output=activations)
        other_window = desktop.window("Другая программа", 60)
        desktop.key("Return")
        box, lines = message_box(desktop, wine, "physcalc")
        desktop.screenshot(box, os.path.join(shots, "error-box.png"))
        expect("the error box", lines, ["physcalc", ERROR_TEXT])

        # The pupil switches to the other program, then clicks physcalc's main window: the
        # box comes to the front, with the keyboard.
        left, top = desktop.origin(other_window)
        desktop.click(left + 10, top + 40)
        desktop.active(other_window)
        wait_for("the other program is over the error box", lambda: stacked_on_top(desktop, other_window))
        desktop.click(*empty_spot(desktop, main))
        wait_for("the error box is in front after a click on the main window",
                 lambda: stacked_on_top(desktop, box))
        desktop.active(box)

        # Closed, the box gives the keyboard back to the dialog, the window that was active,
        # and to its field with the focus: the other program is not activated meanwhile.
        desktop.key("Return")
        desktop.gone(box)
        desktop.active(window)
        desktop.type("5")
        expect("a field typed into after the error box", user.read("m"), "25")
        expect("the bad field after the error box", user.read("q"), "x")
        activations.seek(0)
        expect("the other program's activations", activations.read().split(), ["activated"])
        other.terminate()
        other.wait(10)

    # A help box: captioned as the dialog, its text the quantity's help; then the dialog is
    # active again, its field with the focus.
    name, symbol, (x, y) = HELP_CLICK
    user.fill("Q", "")
    left, top = wine.client_origin(by_name[name]["caption"])
    desktop.click(left + x, top + y)
    box, lines = message_box(desktop, wine, by_name[name]["caption"], besides=[window])
    help_text = next(q["help"] for q in by_name[name]["quantities"] if q["symbol"] == symbol)
    desktop.screenshot(box, os.path.join(shots, "help-box.png"))
    expect("the help box", lines, [by_name[name]["caption"], help_text])
    desktop.key("Return")
    desktop.gone(box)
    desktop.active(window)
    desktop.type("7")
    expect("a field typed into after the help box", user.read("Q"), "7")
    desktop.key("alt+F4")
    desktop.gone(window)


def screens_session(wine_sh, folder, dialogs, size, shots):
    """Wine places and activates the windows itself, as Windows does, on a screen of this size."""
    with Desktop(*size, window_manager=False) as desktop, screenshot_on_failure(desktop, shots):
        wine = Wine(desktop, wine_sh, folder, "ru_RU.UTF-8")
        program = wine.start()
        main = desktop.window(MAIN_CAPTION, 60)
        user = Keyboard(desktop, wine, ",", lambda m: click_on(desktop, m))
        windows = [("Form1", main, MAIN_WINDOW)]
        for dialog in dialogs:
            windows.append((dialog["name"], user.open(dialog), dialog["window"]))
        for name, window, designed in windows:
            check_place(desktop, visible_frame(desktop, window, designed["width"], designed["height"]),
                        f"{name} on the {label(size)} screen", designed, size)
            if size == SHOTS_OF:
                desktop.screenshot(window, os.path.join(shots, f"screens-{label(size)}-{name}.png"))
        if size == SHOTS_OF:
            desktop.screenshot("root", os.path.join(shots, f"screens-{label(size)}.png"))
            boxes_where_wine_activates(wine, user, main, {d["name"]: d for d in dialogs}, shots)
        click_on(desktop, main)
        desktop.key("alt+F4")
        ends_well(program)


def main():
    wine_sh, folder, facts, shots = sys.argv[1:5]
    dialogs = dialog_facts.read(facts)
    os.makedirs(shots, exist_ok=True)
    # Each session has an X server of its own: the prefix's wineserver, and with it Wine's
    # desktop process, which keeps the display it first saw, ends between them.
    with own_prefix(wine_sh, folder) as settings:
        settings.managed(False)
        for size in SCREENS:
            screens_session(wine_sh, folder, dialogs, size, shots)
            settings.stop()


if __name__ == "__main__":
    outcome.run("Wine on the screens pupils have", main)

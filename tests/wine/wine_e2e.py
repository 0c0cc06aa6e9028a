#!/usr/bin/python3
"""physcalc.exe under Wine, on private X servers, driven from outside with the keyboard as a
user drives it.

    wine_e2e.py WINE_SH PROGRAM_FOLDER DIALOG_FACTS_JSON SCREENSHOT_FOLDER

In a Russian locale (Wine then reports ","), with openbox managing the windows, it opens
every dialog from its menu and solves in each, checks that the dialogs are kept off the
taskbar and the main window not, brings a minimised dialog back from the menu, copies the
worked solution with Ctrl+Shift+C, changes the user's decimal symbol while the program runs,
and closes the main window. In the C locale it starts the program from a folder whose path
holds Cyrillic letters and spaces, solves with a fractional result written with ".", and
ends the Windows session. It writes a PNG of every window into the screenshot folder.
(wine_screens_test.py sees the windows where Wine places them itself, as Windows does.)
"""
import os
import shutil
import sys
import tempfile

from harness.wine_user import Keyboard, Wine, own_prefix, screenshot_on_failure
from harness import dialog_facts, outcome, worked_solution
from harness.desktop import Desktop, StepFailed, ends_well, wait_for
from harness.menu import MAIN_CAPTION
from harness.solves import expect, solve_of

def taskbar_state(desktop, window, name, off):
    """Whether the window manager keeps the window off the taskbar, read from a state the
    window has: a window without one tells nothing."""
    state = desktop.run("xprop", "-id", window, "_NET_WM_STATE")
    if "_NET_WM_STATE(ATOM)" not in state:
        raise StepFailed(f"{name} has no window state to tell its taskbar entry: {state.strip()}")
    if ("_NET_WM_STATE_SKIP_TASKBAR" in state) != off:
        raise StepFailed(f"{name} is {'not ' if off else ''}kept off the taskbar: {state.strip()}")


def solved(user, dialog):
    case = solve_of(dialog)
    expect(f"{dialog['name']} solves", user.solve(case), user.number(case["expect"]))


def russian_session(wine, dialogs, shots):
    """Managed by openbox."""
    desktop = wine.desktop
    program = wine.start()
    user = Keyboard(desktop, wine, ",")
    main = desktop.window(MAIN_CAPTION, 60)
    taskbar_state(desktop, main, "the main window", off=False)
    desktop.screenshot(main, os.path.join(shots, "Form1.png"))
    by_name = {dialog["name"]: dialog for dialog in dialogs}

    for dialog in dialogs:
        window = user.open(dialog)
        taskbar_state(desktop, window, dialog["name"], off=True)
        solved(user, dialog)
        desktop.screenshot(window, os.path.join(shots, f"{dialog['name']}.png"))
        desktop.key("alt+F4")
        desktop.gone(window)
    taskbar_state(desktop, main, "the main window after the dialogs", off=False)

    # Minimised, then chosen from the menu again: restored and active.
    window = user.open(by_name["Form3"])
    desktop.run("xdotool", "windowminimize", "--sync", window, check=True)
    desktop.gone(window)
    window = user.open(by_name["Form3"])
    state = desktop.run("xprop", "-id", window, "_NET_WM_STATE")
    if "_NET_WM_STATE_HIDDEN" in state:
        raise StepFailed(f"the minimised dialog chosen from the menu is still minimised: {state}")

    # The worked solution, as plain text and as an HTML table.
    user.unit("m", "type", worked_solution.MASS_UNIT)
    for symbol, text in worked_solution.INPUTS.items():
        user.fill(symbol, text)
    desktop.key("Return")
    desktop.set_clipboard("<nothing copied>")
    desktop.key("ctrl+shift+c")
    wait_for("the worked solution is copied", lambda: "text/html" in desktop.clipboard_targets())
    expect("the worked solution as plain text", desktop.clipboard().replace("\r\n", "\n"),
           worked_solution.PLAIN_TEXT)
    html = desktop.clipboard("text/html")
    lines = worked_solution.table_lines(html)
    if lines is None or any(line not in lines for line in worked_solution.TABLE_LINES):
        raise StepFailed(f"the worked solution as HTML is not its table: {html!r}")
    desktop.key("alt+F4")
    desktop.gone(window)

    # The decimal symbol changed while the program runs: the fields keep their texts, the
    # next solve reads and writes the new symbol.
    user.open(by_name["Form8"])
    expect("Ohm's law with ','", user.solve(dict(units=[("R", "pick", 0)],
                                                 inputs={"U": "1", "R": "4"}, target="I")), "0,25")
    wine.run("set_decimal.exe", ".")
    try:
        expect("a result written before the change", user.read("I"), "0,25")
        user.fill("I", "")
        user.fill("U", "0.5")
        desktop.key("Return")
        expect("Ohm's law with '.'", user.read("I"), "0.125")
    finally:
        wine.run("set_decimal.exe", ",")

    desktop.close_program(program, main)


def c_session_from_a_cyrillic_folder(wine_sh, folder, dialogs, shots):
    with tempfile.TemporaryDirectory() as scratch, Desktop() as desktop, \
            screenshot_on_failure(desktop, shots):
        copy = os.path.join(scratch, "Физика 8 класс")
        shutil.copytree(folder, copy, ignore=lambda at, names: [
            n for n in names if n.endswith(".exe") and n not in (
                "physcalc.exe", "end_session.exe", "clipboard_text.exe")])
        wine = Wine(desktop, wine_sh, copy, "C.UTF-8")
        program = wine.start()
        user = Keyboard(desktop, wine, ".")
        desktop.window(MAIN_CAPTION, 60)
        # A fractional result: the C locale's "." where the Russian one writes ",".
        ohms_law = next(dialog for dialog in dialogs if dialog["name"] == "Form8")
        user.open(ohms_law)
        solved(user, ohms_law)
        # The end of the Windows session ends the program as closing its main window does.
        wine.run("end_session.exe", MAIN_CAPTION)
        ends_well(program, "the program ends at the session's end")


def main():
    wine_sh, folder, facts, shots = sys.argv[1:5]
    dialogs = dialog_facts.read(facts)
    os.makedirs(shots, exist_ok=True)
    # Each session has an X server of its own: the prefix's wineserver, and with it Wine's
    # desktop process, which keeps the display it first saw, ends between them.
    with own_prefix(wine_sh, folder) as settings:
        settings.managed(True)
        with Desktop() as desktop, screenshot_on_failure(desktop, shots):
            russian_session(Wine(desktop, wine_sh, folder, "ru_RU.UTF-8"), dialogs, shots)
        settings.stop()
        c_session_from_a_cyrillic_folder(wine_sh, folder, dialogs, shots)


if __name__ == "__main__":
    outcome.run("Wine end-to-end", main)

#!/usr/bin/python3
"""physcalc.exe under Wine, on a private X server with openbox, driven from outside with the
keyboard as a user drives it.

    wine_e2e.py WINE_SH PROGRAM_FOLDER DIALOG_FACTS_JSON SCREENSHOT_FOLDER

In a Russian locale (Wine then reports ",") it opens every dialog from its menu, solves in
each, checks that the dialogs are kept off the taskbar and the main window not, reads the
error box and a help box, copies the worked solution with Ctrl+Shift+C, changes
the user's decimal symbol while the program runs, and closes the main window. In the C locale
it starts the program from a folder whose path holds Cyrillic letters and spaces, solves, and
ends the Windows session. It writes a PNG of every window into the screenshot folder.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import outcome  # noqa: E402
import worked_solution  # noqa: E402
from desktop import Desktop, StepFailed, wait_for  # noqa: E402
from solves import expect, solve_of  # noqa: E402
from menu import MAIN_CAPTION, open_from_menu  # noqa: E402
import dialog_facts  # noqa: E402

ERROR_TEXT = "'x' is not a valid floating point value."
# A quantity label is clicked for its help at this point of the dialog's client area: inside
# "q = " of the heat-of-combustion dialog, at 56,24 as designed.
HELP_CLICK = ("Form3", "q", (62, 32))

class Wine:
    """Programs of the Windows build started in the test's prefix, on the test's desktop."""

    def __init__(self, desktop, wine_sh):
        self.desktop = desktop
        self.wine_sh = wine_sh

    def start(self, program, locale):
        return self.desktop.start([self.wine_sh, program], locale, QT_QPA_PLATFORM="windows")

    def output(self, program, *arguments):
        done = subprocess.run([self.wine_sh, program, *arguments], env=self.desktop.env,
                              timeout=60, capture_output=True)
        if done.returncode != 0:
            raise StepFailed(f"{os.path.basename(program)} {' '.join(arguments)} failed")
        return done.stdout.decode("utf-8")

    def run(self, program, *arguments, locale="C.UTF-8"):
        env = dict(self.desktop.env, LC_ALL=locale, LANG=locale)
        done = subprocess.run([self.wine_sh, program, *arguments], env=env, timeout=60,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode != 0:
            raise StepFailed(f"{os.path.basename(program)} {' '.join(arguments)} failed")


class Keyboard:
    """A user with the keyboard alone: a dialog's controls reached along its tab order, from
    the control that its first opening focuses; opened again, it focuses what it last did."""

    def __init__(self, desktop, separator):
        self.desktop = desktop
        self.separator = separator
        self.order, self.at, self.controls = [], 0, {}
        self.last_focus = {}  # by dialog name
        self.name = None

    def number(self, text):
        return text.replace(",", self.separator)

    def open(self, dialog):
        window = open_from_menu(self.desktop, dialog_facts.menu_path(dialog))
        self.name, self.order = dialog["name"], dialog["tabOrder"]
        self.at = self.last_focus.get(self.name, 0)
        self.controls, self.editable = {}, set()
        for quantity in dialog["quantities"]:
            self.controls[quantity["symbol"]] = quantity["field"]
            if "box" in quantity["unit"]:
                self.controls[quantity["symbol"] + " unit"] = quantity["unit"]["box"]
                if quantity["unit"]["style"] == "editable":
                    self.editable.add(quantity["symbol"] + " unit")
        return window

    def go(self, symbol):
        to = self.order.index(self.controls[symbol])
        steps = (to - self.at) % len(self.order)
        if steps:
            self.desktop.key(*["Tab"] * steps)
        self.at = self.last_focus[self.name] = to

    def fill(self, symbol, text):
        self.go(symbol)
        self.desktop.key("ctrl+a", "BackSpace")
        if text:
            self.desktop.type(text)

    def unit(self, symbol, how, what):
        self.go(symbol + " unit")
        if how == "type":
            # Cyrillic typed by xdotool comes out wrong under Wine: the unit is pasted.
            self.desktop.set_clipboard(what)
            self.desktop.key("ctrl+a", "ctrl+v")
        elif symbol + " unit" in self.editable:
            self.desktop.key("alt+Down", "Home", *["Down"] * what, "Return")
        else:
            self.desktop.key("Home", *["Down"] * what)

    def read(self, symbol):
        """The field's text, copied with the keyboard. A marker typed first makes an empty
        field readable too; it is removed again."""
        self.go(symbol)
        self.desktop.set_clipboard("<nothing copied>")
        self.desktop.key("End")
        self.desktop.type("|")
        self.desktop.key("ctrl+a", "ctrl+c")
        copied = wait_for(f"{symbol} is copied", lambda: (lambda t: t if t.endswith("|") else None)(
            self.desktop.clipboard()))
        self.desktop.key("End", "BackSpace")
        return copied[:-1]

    def solve(self, case):
        for symbol, how, what in case["units"]:
            self.unit(symbol, how, what)
        for symbol, text in case["inputs"].items():
            self.fill(symbol, self.number(text))
        self.desktop.key("Return")
        return self.read(case["target"])


def message_box(desktop, wine, folder, caption, besides=()):
    """A message box: its window, and its caption and text (read by box_text.exe: Wine 8's
    message box copies nothing on Ctrl+C)."""
    def find():
        found = desktop.run("xdotool", "search", "--onlyvisible", "--name", f"^{caption}$").split()
        found = [w for w in found if w not in besides]
        return found[0] if found else None
    box = wait_for(f'a message box captioned "{caption}" appears', find)
    desktop.active(box)
    return box, [caption, wine.output(os.path.join(folder, "box_text.exe"), caption)]


def off_taskbar(desktop, window, name, off=True):
    state = desktop.run("xprop", "-id", window, "_NET_WM_STATE")
    if ("_NET_WM_STATE_SKIP_TASKBAR" in state) != off:
        raise StepFailed(f"{name} is {'not ' if off else ''}kept off the taskbar: {state.strip()}")


def solved(user, dialog):
    case = solve_of(dialog)
    expect(f"{dialog['name']} solves", user.solve(case), user.number(case["expect"]))


def russian_session(desktop, wine, folder, dialogs, shots):
    program = wine.start(os.path.join(folder, "physcalc.exe"), "ru_RU.UTF-8")
    user = Keyboard(desktop, ",")
    main = desktop.window(MAIN_CAPTION, 60)
    off_taskbar(desktop, main, "the main window", off=False)
    desktop.screenshot(main, os.path.join(shots, "Form1.png"))
    by_name = {dialog["name"]: dialog for dialog in dialogs}

    for dialog in dialogs:
        window = user.open(dialog)
        off_taskbar(desktop, window, dialog["name"])
        solved(user, dialog)
        desktop.screenshot(window, os.path.join(shots, f"{dialog['name']}.png"))
        desktop.key("alt+F4")
        desktop.gone(window)

    # The error box: the program's title, the text, the stop icon; the field keeps its text.
    window = user.open(by_name["Form3"])
    user.fill("q", "x")
    user.fill("m", "2")
    desktop.key("Return")
    box, lines = message_box(desktop, wine, folder, "physcalc")
    desktop.screenshot(box, os.path.join(shots, "error-box.png"))
    expect("the error box", lines[:2], ["physcalc", ERROR_TEXT])
    desktop.key("Return")
    desktop.gone(box)
    desktop.active(window)
    expect("the bad field after the error box", user.read("q"), "x")

    # A help box: captioned as the dialog, its text the quantity's help.
    name, symbol, (x, y) = HELP_CLICK
    left, top = desktop.origin(window)
    desktop.click(left + x, top + y)
    box, lines = message_box(desktop, wine, folder, by_name[name]["caption"], besides=[window])
    help_text = next(q["help"] for q in by_name[name]["quantities"] if q["symbol"] == symbol)
    desktop.screenshot(box, os.path.join(shots, "help-box.png"))
    expect("the help box", lines[:2], [by_name[name]["caption"], help_text])
    desktop.key("Return")
    desktop.gone(box)

    # The worked solution, as plain text and as an HTML table.
    desktop.key("alt+F4")
    desktop.gone(window)
    window = user.open(by_name["Form3"])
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
    window = user.open(by_name["Form8"])
    expect("Ohm's law with ','", user.solve(dict(units=[("R", "pick", 0)],
                                                 inputs={"U": "1", "R": "4"}, target="I")), "0,25")
    wine.run(os.path.join(folder, "set_decimal.exe"), ".", locale="ru_RU.UTF-8")
    try:
        expect("a result written before the change", user.read("I"), "0,25")
        user.fill("I", "")
        user.fill("U", "0.5")
        desktop.key("Return")
        expect("Ohm's law with '.'", user.read("I"), "0.125")
    finally:
        wine.run(os.path.join(folder, "set_decimal.exe"), ",", locale="ru_RU.UTF-8")

    desktop.close_program(program, main)


def c_session_from_a_cyrillic_folder(desktop, wine, folder, dialogs):
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "Физика 8 класс")
        shutil.copytree(folder, copy, ignore=lambda at, names: [
            n for n in names if n.endswith(".exe") and n not in ("physcalc.exe", "end_session.exe")])
        program = wine.start(os.path.join(copy, "physcalc.exe"), "C.UTF-8")
        user = Keyboard(desktop, ".")
        desktop.window(MAIN_CAPTION, 60)
        form3 = next(dialog for dialog in dialogs if dialog["name"] == "Form3")
        user.open(form3)
        solved(user, form3)
        # The end of the Windows session ends the program as closing its main window does.
        wine.run(os.path.join(copy, "end_session.exe"), MAIN_CAPTION)
        wait_for("the program ends at the session's end", lambda: program.poll() is not None)
        if program.returncode != 0:
            raise StepFailed(f"the program ended with status {program.returncode}")


def stop_wineserver():
    """Ends the wineserver of the test's own prefix, and with it the prefix's processes."""
    prefix = os.environ.get("PHYSCALC_WINE_PREFIX")
    if prefix:
        subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=prefix),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    wine_sh, folder, facts, shots = sys.argv[1:5]
    dialogs = dialog_facts.read(facts)
    os.makedirs(shots, exist_ok=True)
    with Desktop() as desktop:
        wine = Wine(desktop, wine_sh)
        # A wineserver of the prefix's that outlived a desktop would serve the old display.
        stop_wineserver()
        try:
            russian_session(desktop, wine, folder, dialogs, shots)
            c_session_from_a_cyrillic_folder(desktop, wine, folder, dialogs)
        except StepFailed:
            desktop.screenshot("root", os.path.join(shots, "wine-failure.png"))
            raise
        finally:
            stop_wineserver()


if __name__ == "__main__":
    outcome.run("Wine end-to-end", main)

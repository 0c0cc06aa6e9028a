#!/usr/bin/python3
"""The built program on a real X server, driven only from outside as a user drives it.

    dbus-run-session -- run_e2e.py <physcalc binary> <folder for screenshots> <dialog_facts>

The dialogs, their menu items and captions come from the program's tables, through
tools/dialog_facts (or the JSON file it wrote). It opens every dialog from the menus with the
keyboard, solves in each with the mouse and the keyboard, reads results through the
clipboard, checks the error box and the keys typed after it, closing and reopening, a
minimised dialog chosen from the menu again, the worked solution that Ctrl+Shift+C copies, an
open dialog through minimising and restoring the main window, both decimal separators, and
that closing the main window ends the program with status 0. It writes a PNG of the main
window and of every dialog into the folder.
"""
import os
import sys

from harness import dialog_facts, outcome, worked_solution
from harness.desktop import Desktop, StepFailed, wait_for
from harness.solves import expect, solve_of
from harness.user import MAIN_CAPTION, User

def off_taskbar(desktop, window, name):
    """The program has one taskbar entry: its dialogs ask to be kept off the taskbar."""
    wait_for(f"{name} is kept off the taskbar",
             lambda: "_NET_WM_STATE_SKIP_TASKBAR"
             in desktop.run("xprop", "-id", window, "_NET_WM_STATE"))


def restored(desktop, window, name):
    """Shown, neither minimised nor hidden by the window manager."""
    desktop.shown(window)
    state = desktop.run("xprop", "-id", window, "_NET_WM_STATE")
    if "_NET_WM_STATE_HIDDEN" in state:
        raise StepFailed(f"{name} is still minimised: {state.strip()}")


def copy_worked_solution(desktop, user, form):
    """Solves, copies the worked solution with Ctrl+Shift+C and checks both clipboard
    targets: the plain text whole, and the HTML table's headings and answer."""
    user.unit(form.box("m"), "type", worked_solution.MASS_UNIT)
    for symbol, text in worked_solution.INPUTS.items():
        user.fill(form.field(symbol), user.number(text))
    desktop.key("Return")
    desktop.set_clipboard("<nothing copied>")
    desktop.key("ctrl+shift+c")
    wait_for("the worked solution is copied", lambda: "text/html" in desktop.clipboard_targets())
    expect("the worked solution as plain text", desktop.clipboard(),
           user.number(worked_solution.PLAIN_TEXT))
    html = desktop.clipboard("text/html")
    lines = worked_solution.table_lines(html)
    if lines is None or any(user.number(line) not in lines for line in worked_solution.TABLE_LINES):
        raise StepFailed(f"the worked solution as HTML is not its table: {html!r}")


def solved(user, form, dialog):
    """Runs the dialog's solve and checks what it wrote."""
    solve = solve_of(dialog)
    expect(f"{dialog['name']} solves", user.solve(form, solve), user.number(solve["expect"]))


def session(desktop, binary, dialogs, locale, separator, shots):
    program = desktop.start([binary], locale)
    user = User(desktop, program, separator)
    main = desktop.window(MAIN_CAPTION)
    if shots:
        desktop.screenshot(main, os.path.join(shots, "Form1.png"))

    paths = {dialog["name"]: dialog_facts.menu_path(dialog) for dialog in dialogs}
    for dialog in dialogs if shots else [d for d in dialogs if d["name"] in ("Form3", "Form8")]:
        window, form = user.open(paths[dialog["name"]])
        off_taskbar(desktop, window, dialog["name"])
        solved(user, form, dialog)
        if shots:
            desktop.screenshot(window, os.path.join(shots, f"{dialog['name']}.png"))
        desktop.key("alt+F4")
        desktop.gone(window)

    # A bad field: one error box captioned with the program's title, closed with Enter, and
    # then everything is as it was and the next solve works.
    form3 = paths["Form3"]
    window, form = user.open(form3)
    user.fill(form.field("q"), "abc")
    user.fill(form.field("m"), "2")
    desktop.key("Return")
    box = desktop.window("physcalc")
    if shots:
        desktop.screenshot(box, os.path.join(shots, "error-box.png"))
    desktop.key("Return")
    desktop.gone(box)
    desktop.active(window)
    # The keys typed next land in the field that had the focus.
    desktop.type("5")
    expect("a field typed into after the error box", user.read(form.field("m")), "25")
    expect("the bad field after the error box", user.read(form.field("q")), "abc")
    expect("the empty field after the error box", user.read(form.field("Q")), "")
    user.fill(form.field("m"), "2")
    user.fill(form.field("q"), "46000000")
    desktop.key("Return")
    expect("the solve after the error box", user.read(form.field("Q")), user.number("92000"))

    # Closed and opened again: empty fields, the unit kept.
    desktop.key("alt+F4")
    desktop.gone(window)
    window, form = user.open(form3)
    expect("a reopened field", user.read(form.field("q")), "")
    expect("a reopened unit box", user.read(form.box("m")), "г")

    # Minimised and chosen from the menu again, it comes back restored and active.
    desktop.run("xdotool", "windowminimize", "--sync", window, check=True)
    desktop.gone(window)
    window, form = user.open(form3)
    restored(desktop, window, "the minimised dialog chosen from the menu")

    copy_worked_solution(desktop, user, form)

    # Minimised, the main window hides the open dialog with it; restored, shows it again, and
    # the dialog is still kept off the taskbar.
    desktop.run("xdotool", "windowminimize", "--sync", main, check=True)
    desktop.gone(window)
    # Not --sync: the dialog shown again may take the focus from the main window.
    desktop.run("xdotool", "windowactivate", main, check=True)
    desktop.shown(main)
    desktop.shown(window)
    off_taskbar(desktop, window, "the dialog shown again")

    # Closing the main window ends the program, open dialog and all.
    desktop.close_program(program, main)


def main():
    binary, shots, facts = sys.argv[1:4]
    dialogs = dialog_facts.read(facts)
    os.makedirs(shots, exist_ok=True)
    with Desktop() as desktop:
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        try:
            session(desktop, binary, dialogs, "ru_RU.UTF-8", ",", shots)
            session(desktop, binary, dialogs, "C.UTF-8", ".", None)
        except StepFailed:
            desktop.screenshot("root", os.path.join(shots, "failure.png"))
            raise


if __name__ == "__main__":
    outcome.run("end-to-end", main)

#!/usr/bin/python3
"""The program on a Wayland compositor without X: it starts, opens a dialog from its menu and
solves there. There is no xdotool for Wayland, so it is driven as a screen reader drives it,
over AT-SPI: the menu item and the button by their actions, the fields by their texts.

    dbus-run-session -- wayland_test.py <physcalc binary>

Nothing outside the program can close a window on a headless weston: so the test ends it as a
desktop ends its session, with SIGTERM, once it has seen it still running, and the program
must then close its main window and end with status 0.
"""
import subprocess
import sys

import pyatspi

from harness import accessible, outcome
from harness.desktop import StepFailed, wait_for
from harness.user import HEAT_OF_COMBUSTION, MAIN_CAPTION
from harness.weston import Weston

# What is written into which field of the dialog, and what the solve writes into which.
INPUTS = {"q": "4.4e7", "m": "0.2"}
TARGET, EXPECTED = "Q", "8800000"


def named(frame, role, name):
    """The one control of the window with this role and this name."""
    found = [control for control in accessible.descendants(frame)
             if control.getRole() == role and control.name == name]
    if len(found) != 1:
        raise StepFailed(f'{frame.name} has {len(found)} controls named "{name}"')
    return found[0]


def act(control, action):
    """Does the control's action by its name, as a screen reader does."""
    actions = control.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        raise StepFailed(f'"{control.name}" has no action {action}, only {names}')
    actions.doAction(names.index(action))


def main():
    binary = sys.argv[1]
    with Weston() as weston:
        env = dict(weston.env, LC_ALL="C.UTF-8", LANG="C.UTF-8",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL)
        try:
            main_window = accessible.window(program, MAIN_CAPTION)
            caption = HEAT_OF_COMBUSTION["caption"]
            act(named(main_window, pyatspi.ROLE_MENU_ITEM, caption), "Press")
            form = accessible.Form(accessible.window(program, caption))
            for symbol, text in INPUTS.items():
                form.field(symbol).queryEditableText().setTextContents(text)
            act(named(form.frame, pyatspi.ROLE_PUSH_BUTTON, "Вычислить"), "Press")
            result = form.field(TARGET).queryText()
            try:
                wait_for(f"{TARGET} = {EXPECTED} is written",
                         lambda: result.getText(0, -1) == EXPECTED)
            except StepFailed as failure:
                raise StepFailed(f"{failure}: {TARGET} = {result.getText(0, -1)!r}") from None
            if program.poll() is not None:
                raise StepFailed(f"the program ended with status {program.returncode}")
        finally:
            program.terminate()
            program.wait(10)
        if program.returncode != 0:
            raise StepFailed(f"after SIGTERM the program ended with status {program.returncode}")


if __name__ == "__main__":
    outcome.run("wayland", main)

#!/usr/bin/python3
"""What a screen reader sees of a dialog, read from outside the program over AT-SPI.

    dbus-run-session -- atspi_test.py <physcalc binary>

Debian's python3 with python3-pyatspi; at-spi2-core's bus is started by D-Bus on demand.
"""
import os
import sys

import pyatspi

from desktop import Desktop, StepFailed, wait_for

EXPECTED = {
    "q, Удельная теплота сгорания": "Дж/кг",
    "m, Масса": "кг",
    "Q, Количество теплоты": "Дж",
}


def frames(application_name):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == application_name:
            return list(application)
    return []


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def main():
    binary = sys.argv[1]
    with Desktop() as desktop:
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        program = desktop.start([binary], "C.UTF-8")
        main_window = desktop.window("Вычисление физических формул")
        desktop.run("xdotool", "windowactivate", "--sync", main_window)
        desktop.key("alt+8", "Return")
        desktop.window("Удельная теплота сгорания")

        def dialog():
            for frame in frames(os.path.basename(binary)):
                if frame.name == "Удельная теплота сгорания":
                    return frame
            return None
        frame = wait_for("the dialog is seen over AT-SPI", dialog)
        fields = {}
        for accessible in descendants(frame):
            if accessible.getRole() == pyatspi.ROLE_TEXT and accessible.name in EXPECTED:
                fields[accessible.name] = accessible.description
        if fields != EXPECTED:
            raise StepFailed(f"the fields as a screen reader sees them: {fields}")
        program.terminate()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    try:
        main()
    except StepFailed as failure:
        print(f"at-spi: {failure}", file=sys.stderr)
        sys.exit(1)

#!/usr/bin/python3
"""What a screen reader sees of a dialog, read from outside the program over AT-SPI.

    dbus-run-session -- atspi_test.py <physcalc binary>

Debian's python3 with python3-pyatspi; at-spi2-core's bus is started by D-Bus on demand.
"""
import sys

import pyatspi

import accessible
from desktop import Desktop, StepFailed

EXPECTED = {
    "q, Удельная теплота сгорания": "Дж/кг",
    "m, Масса": "кг",
    "Q, Количество теплоты": "Дж",
}


def main():
    binary = sys.argv[1]
    with Desktop() as desktop:
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        program = desktop.start([binary], "C.UTF-8")
        main_window = desktop.window("Вычисление физических формул")
        desktop.run("xdotool", "windowactivate", "--sync", main_window)
        desktop.key("alt+8", "Return")
        desktop.window("Удельная теплота сгорания")
        frame = accessible.window(program, "Удельная теплота сгорания")
        fields = {}
        for control in accessible.descendants(frame):
            if control.getRole() == pyatspi.ROLE_TEXT and control.name in EXPECTED:
                fields[control.name] = control.description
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

#!/usr/bin/python3
"""What a screen reader sees of a dialog, read from outside the program over AT-SPI.

    dbus-run-session -- atspi_test.py <physcalc binary>

Debian's python3 with python3-pyatspi; at-spi2-core's bus is started by D-Bus on demand.
"""
import sys

import pyatspi

from harness import accessible, outcome
from harness.desktop import Desktop, StepFailed

# What a screen reader says of each field of two dialogs, one of each menu: its name, and its
# unit in words.
DIALOGS = [
    ("8", "Удельная теплота сгорания", {
        "q, Удельная теплота сгорания": "джоуль на килограмм",
        "m, Масса": "килограмм",
        "Q, Количество теплоты": "джоуль",
    }),
    ("9", "Ускорение", {
        "a, Ускорение": "метр в секунду в квадрате",
        "V, Конечная скорость": "метр в секунду",
        "V0, Начальная скорость": "метр в секунду",
        "t, Время": "секунда",
    }),
]


def main():
    binary = sys.argv[1]
    with Desktop() as desktop:
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        program = desktop.start([binary], "C.UTF-8")
        main_window = desktop.window("Вычисление физических формул")
        for menu, caption, expected in DIALOGS:
            desktop.run("xdotool", "windowactivate", "--sync", main_window)
            desktop.key(f"alt+{menu}", "Return")
            desktop.window(caption)
            frame = accessible.window(program, caption)
            fields = {control.name: control.description
                      for control in accessible.descendants(frame)
                      if control.getRole() == pyatspi.ROLE_TEXT and ", " in (control.name or "")}
            if fields != expected:
                raise StepFailed(f"{caption}: the fields as a screen reader sees them: {fields}")
        program.terminate()


if __name__ == "__main__":
    outcome.run("at-spi", main)

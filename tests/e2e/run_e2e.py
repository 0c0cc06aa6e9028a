#!/usr/bin/env python3
"""The built program on a real X server, driven only from outside as a user drives it.

    run_e2e.py <physcalc binary> <folder for screenshots>

It opens every dialog from the menus with the keyboard, solves in each with the mouse and
the keyboard, reads results through the clipboard, checks the error box, closing and
reopening, both decimal separators, and that closing the main window ends the program with
status 0. It writes a PNG of the main window and of every dialog into the folder.
"""
import os
import sys

from desktop import Desktop, StepFailed, wait_for

MAIN_CAPTION = "Вычисление физических формул"

# One solve per dialog: how the menu reaches it, where its fields and boxes are in its
# client area, what is typed or picked, and the field the solve writes. Numbers are written
# with "," and read with the locale's separator.
DIALOGS = [
    dict(menu="8", item=0, caption="Удельная теплота сгорания", name="Form3",
         fields={"Edit1": (96, 24), "Edit2": (96, 56), "Edit3": (96, 88)},
         boxes={"ComboBox1": (184, 56, "edit")},
         units=[("ComboBox1", "type", "г")], inputs={"Edit1": "46000000", "Edit2": "500"},
         target="Edit3", expect="23000000"),
    dict(menu="8", item=1, caption="Удельная теплота плавления", name="Form4",
         fields={"Edit1": (108, 24), "Edit2": (108, 64), "Edit3": (108, 104)},
         boxes={"ComboBox1": (204, 64, "edit")},
         units=[("ComboBox1", "pick", 1)], inputs={"Edit2": "500", "Edit3": "167000"},
         target="Edit1", expect="334000"),
    dict(menu="8", item=2, caption="Удельная теплота парообразования и конденсации", name="Form5",
         fields={"Edit1": (116, 32), "Edit2": (116, 64), "Edit3": (116, 96)},
         boxes={"ComboBox1": (196, 64, "edit")},
         units=[("ComboBox1", "pick", 2)], inputs={"Edit1": "2300000", "Edit2": "2"},
         target="Edit3", expect="4600000000"),
    dict(menu="8", item=3, caption="Сила тока", name="Form6",
         fields={"Edit1": (91, 25), "Edit2": (91, 57), "Edit3": (91, 89)},
         boxes={"ComboBox1": (171, 57, "list")},
         units=[("ComboBox1", "pick", 1)], inputs={"Edit1": "120", "Edit2": "2"},
         target="Edit3", expect="1"),
    dict(menu="8", item=4, caption="Электрическое напряжение", name="Form7",
         fields={"Edit1": (89, 29), "Edit2": (89, 61), "Edit3": (89, 93)},
         boxes={"ComboBox1": (185, 29, "edit")},
         units=[("ComboBox1", "type", "кДж")], inputs={"Edit1": "2", "Edit2": "4"},
         target="Edit3", expect="500"),
    dict(menu="8", item=5, caption="Закон Ома", name="Form8",
         fields={"Edit1": (128, 48), "Edit2": (128, 88), "Edit3": (128, 128)},
         boxes={"ComboBox1": (224, 48, "edit"), "ComboBox2": (224, 88, "edit")},
         units=[("ComboBox1", "type", "В"), ("ComboBox2", "pick", 1)],
         inputs={"Edit1": "220", "Edit2": "2"}, target="Edit3", expect="0,11"),
    dict(menu="8", item=6, caption="Сопротивление проводника", name="Form9",
         fields={"Edit1": (112, 24), "Edit2": (112, 64), "Edit3": (112, 104), "Edit4": (112, 144)},
         boxes={"ComboBox1": (224, 64, "edit"), "ComboBox2": (224, 104, "edit")},
         units=[("ComboBox1", "pick", 2), ("ComboBox2", "type", "м^2")],
         inputs={"Edit1": "2", "Edit2": "3", "Edit4": "1"}, target="Edit3", expect="6E-6"),
    dict(menu="8", item=7, caption="Мощность электрического тока", name="Form10",
         fields={"Edit1": (98, 40), "Edit2": (98, 80), "Edit3": (98, 120)},
         boxes={"ComboBox2": (186, 40, "edit"), "ComboBox1": (187, 80, "edit")},
         units=[("ComboBox2", "pick", 1), ("ComboBox1", "type", "сек")],
         inputs={"Edit1": "2", "Edit2": "10"}, target="Edit3", expect="200"),
    dict(menu="8", item=8, caption="Работа электрического тока", name="Form11",
         fields={"Edit1": (104, 27), "Edit2": (104, 67), "Edit3": (104, 107), "Edit4": (104, 147)},
         boxes={"ComboBox3": (200, 107, "edit")},
         units=[("ComboBox3", "pick", 1)],
         inputs={"Edit1": "5", "Edit2": "2", "Edit3": "1"}, target="Edit4", expect="600"),
    dict(menu="8", item=9, caption="Закон Джоуля-Ленца", name="Form12",
         fields={"Edit1": (103, 31), "Edit2": (103, 71), "Edit3": (103, 111), "Edit4": (103, 151)},
         boxes={"ComboBox1": (207, 31, "edit")},
         units=[("ComboBox1", "type", "кА")],
         inputs={"Edit2": "4", "Edit3": "25", "Edit4": "400"}, target="Edit1", expect="0,002"),
    dict(menu="9", item=0, caption="Ускорение", name="Form13",
         fields={"Edit1": (88, 32), "Edit2": (88, 64), "Edit3": (88, 96), "Edit4": (88, 128)},
         boxes={"ComboBox1": (216, 64, "edit"), "ComboBox3": (216, 128, "list")},
         units=[("ComboBox1", "type", "км/ч"), ("ComboBox3", "pick", 0)],
         inputs={"Edit2": "72", "Edit3": "0", "Edit4": "10"}, target="Edit1", expect="2"),
    dict(menu="9", item=1, caption="Второй закон Ньютона", name="Form14",
         fields={"Edit1": (72, 32), "Edit2": (72, 72), "Edit3": (72, 112)},
         boxes={"ComboBox1": (208, 72, "edit")},
         units=[("ComboBox1", "pick", 1)], inputs={"Edit2": "2", "Edit3": "500"},
         target="Edit1", expect="4"),
    dict(menu="9", item=2, caption="Центростремительное ускорение", name="Form15",
         fields={"Edit1": (111, 32), "Edit2": (111, 72), "Edit3": (111, 112)},
         boxes={"ComboBox1": (207, 72, "edit")},
         units=[("ComboBox1", "pick", 1)], inputs={"Edit1": "2", "Edit3": "50"},
         target="Edit2", expect="36"),
    dict(menu="9", item=3, caption="Импульс тела", name="Form16",
         fields={"Edit1": (88, 32), "Edit2": (88, 72), "Edit3": (88, 112)},
         boxes={"ComboBox2": (216, 112, "edit")},
         units=[("ComboBox2", "type", "г")], inputs={"Edit2": "10", "Edit3": "500"},
         target="Edit1", expect="5"),
]


class User:
    """What a user does with the program, through the desktop."""

    def __init__(self, desktop, separator):
        self.desktop = desktop
        self.separator = separator

    def number(self, text):
        return text.replace(",", self.separator)

    def open(self, dialog):
        main = self.desktop.window(MAIN_CAPTION)
        self.desktop.run("xdotool", "windowactivate", "--sync", main)
        self.desktop.key(f"alt+{dialog['menu']}", *["Down"] * dialog["item"], "Return")
        window = self.desktop.window(dialog["caption"])
        self.desktop.active(window)
        return window

    def at(self, window, dialog, control):
        left, top = (dialog["fields"].get(control) or dialog["boxes"][control])[:2]
        x, y = self.desktop.origin(window)
        return x + left + 8, y + top + 10

    def fill(self, window, dialog, control, text):
        self.desktop.click(*self.at(window, dialog, control))
        self.desktop.key("ctrl+a", "Delete")
        self.desktop.type(text)

    def unit(self, window, dialog, box, how, what):
        if how == "type":
            self.fill(window, dialog, box, what)
            self.desktop.key("Delete")  # what the box completed after the typed text
            return
        self.desktop.click(*self.at(window, dialog, box))
        if dialog["boxes"][box][2] == "edit":
            self.desktop.key("alt+Down")
        self.desktop.key("Home", *["Down"] * what, "Return")

    def read(self, window, dialog, control):
        """The control's text, selected with the keyboard and copied to the clipboard. A
        marker typed first makes an empty field readable too; it is removed again."""
        self.desktop.click(*self.at(window, dialog, control))
        self.desktop.key("End")
        self.desktop.type("|")
        self.desktop.set_clipboard("<nothing copied>")
        self.desktop.key("ctrl+a", "ctrl+c")
        copied = wait_for(f"{control} is copied",
                          lambda: (lambda t: t if t != "<nothing copied>" else None)(
                              self.desktop.clipboard()))
        self.desktop.key("End", "BackSpace")
        return copied[:-1]

    def solve(self, window, dialog):
        for box, how, what in dialog["units"]:
            self.unit(window, dialog, box, how, what)
        for field, text in dialog["inputs"].items():
            self.fill(window, dialog, field, self.number(text))
        self.desktop.key("Return")
        return self.read(window, dialog, dialog["target"])


def expect(step, actual, wanted):
    if actual != wanted:
        raise StepFailed(f"{step}: {actual!r}, not {wanted!r}")


def session(desktop, binary, locale, separator, shots):
    program = desktop.start([binary], locale)
    user = User(desktop, separator)
    main = desktop.window(MAIN_CAPTION)
    if shots:
        desktop.screenshot(main, os.path.join(shots, "Form1.png"))

    for dialog in DIALOGS if shots else [d for d in DIALOGS if d["name"] in ("Form3", "Form8")]:
        window = user.open(dialog)
        # The program has one taskbar entry: its dialogs ask to be kept off the taskbar.
        wait_for(f"{dialog['name']} is kept off the taskbar",
                 lambda: "_NET_WM_STATE_SKIP_TASKBAR" in desktop.run("xprop", "-id", window, "_NET_WM_STATE"))
        expect(f"{dialog['name']} solves", user.solve(window, dialog), user.number(dialog["expect"]))
        if shots:
            desktop.screenshot(window, os.path.join(shots, f"{dialog['name']}.png"))
        desktop.key("alt+F4")
        desktop.gone(window)

    # A bad field: one error box captioned with the program's title, closed with Enter, and
    # then everything is as it was and the next solve works.
    form3 = DIALOGS[0]
    window = user.open(form3)
    user.fill(window, form3, "Edit1", "abc")
    user.fill(window, form3, "Edit2", "2")
    desktop.key("Return")
    box = desktop.window("physcalc")
    if shots:
        desktop.screenshot(box, os.path.join(shots, "error-box.png"))
    desktop.key("Return")
    desktop.gone(box)
    desktop.active(window)
    expect("the bad field after the error box", user.read(window, form3, "Edit1"), "abc")
    expect("the empty field after the error box", user.read(window, form3, "Edit3"), "")
    user.fill(window, form3, "Edit1", "46000000")
    desktop.key("Return")
    expect("the solve after the error box", user.read(window, form3, "Edit3"),
           user.number("92000"))

    # Closed and opened again: empty fields, the unit kept.
    desktop.key("alt+F4")
    desktop.gone(window)
    window = user.open(form3)
    expect("a reopened field", user.read(window, form3, "Edit1"), "")
    expect("a reopened unit box", user.read(window, form3, "ComboBox1"), "г")

    # Closing the main window ends the program, open dialog and all.
    desktop.close_program(program, main)


def main():
    binary, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    with Desktop() as desktop:
        try:
            session(desktop, binary, "ru_RU.UTF-8", ",", shots)
            session(desktop, binary, "C.UTF-8", ".", None)
        except StepFailed:
            desktop.screenshot("root", os.path.join(shots, "failure.png"))
            raise
    print("1 passed, 0 failed")


if __name__ == "__main__":
    try:
        main()
    except StepFailed as failure:
        print(f"end-to-end: {failure}", file=sys.stderr)
        sys.exit(1)

"""A user of the program on the desktop: opens dialogs from the menus, fills in fields and
unit boxes, solves, reads fields back through the clipboard."""
from . import accessible
from .desktop import wait_for
from .menu import MAIN_CAPTION, open_from_menu  # noqa: F401 (MAIN_CAPTION for the tests)

# The dialog that a test opens when any one will do: how the menu reaches it, as in the
# end-to-end test's table.
HEAT_OF_COMBUSTION = dict(menu="8", item=0, caption="Удельная теплота сгорания", name="Form3")


class User:
    """What a user does with the program, through the desktop. Controls are found as a
    screen reader finds them, and clicked at their middle."""

    def __init__(self, desktop, program, separator):
        self.desktop = desktop
        self.program = program
        self.separator = separator

    def number(self, text):
        return text.replace(",", self.separator)

    def open_window(self, dialog):
        """The dialog's X window, opened from the menu with the keyboard, once it is active."""
        return open_from_menu(self.desktop, dialog)

    def open(self, dialog):
        """The dialog's X window and its rows, once its controls are seen where it is."""
        window = self.open_window(dialog)
        form = accessible.Form(accessible.window(self.program, dialog["caption"]))
        wait_for(f"{dialog['name']} is seen over AT-SPI where it is on the screen",
                 lambda: accessible.extents(form.frame)[:2] == self.desktop.origin(window))
        return window, form

    def fill(self, control, text):
        self.desktop.click(*accessible.centre(control))
        self.desktop.key("ctrl+a", "Delete")
        self.desktop.type(text)

    def unit(self, box, how, what):
        if how == "type":
            self.fill(box, what)
            self.desktop.key("Delete")  # what the box completed after the typed text
            return
        self.desktop.click(*accessible.centre(box))
        if accessible.editable(box):
            self.desktop.key("alt+Down")
        self.desktop.key("Home", *["Down"] * what, "Return")

    def read(self, control):
        """The control's text, selected with the keyboard and copied to the clipboard. A
        marker typed first makes an empty field readable too; it is removed again."""
        self.desktop.click(*accessible.centre(control))
        self.desktop.key("End")
        self.desktop.type("|")
        self.desktop.set_clipboard("<nothing copied>")
        self.desktop.key("ctrl+a", "ctrl+c")
        copied = wait_for(f'"{control.name}" is copied',
                          lambda: (lambda t: t if t != "<nothing copied>" else None)(
                              self.desktop.clipboard()))
        self.desktop.key("End", "BackSpace")
        return copied[:-1]

    def solve(self, form, dialog):
        for symbol, how, what in dialog["units"]:
            self.unit(form.box(symbol), how, what)
        for symbol, text in dialog["inputs"].items():
            self.fill(form.field(symbol), self.number(text))
        self.desktop.key("Return")
        return self.read(form.field(dialog["target"]))

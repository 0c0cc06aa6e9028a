"""A user of physcalc.exe under Wine, on a private X desktop: the programs of the Windows build
started in the test's prefix, and the keyboard that drives the program's dialogs.

Every program of the build runs in the locale of the session it belongs to: Wine writes a
program's locale into the prefix's regional settings as it starts, so that a helper started
in another locale would change the settings of the program under test.
"""
import contextlib
import os
import subprocess

from . import dialog_facts
from .desktop import StepFailed, wait_for
from .menu import open_from_menu
from .wine_prefix import Prefix

X11_DRIVER = r"HKCU\Software\Wine\X11 Driver"
DESKTOP_SETTINGS = r"HKCU\Control Panel\Desktop"


class Wine:
    """Programs of the Windows build in the test's prefix, on the test's desktop, in the
    session's locale."""

    def __init__(self, desktop, wine_sh, folder, locale):
        """On the desktop given, or, for what needs no display, on none."""
        self.desktop = desktop
        self.wine_sh = wine_sh
        self.folder = folder
        self.locale = locale

    def env(self, **variables):
        base = self.desktop.env if self.desktop else os.environ
        return dict(base, LC_ALL=self.locale, LANG=self.locale, **variables)

    def start(self, program="physcalc.exe", *arguments, output=subprocess.DEVNULL):
        """physcalc.exe, or another program of the folder, started and left running; what it
        prints goes to output."""
        process = subprocess.Popen([self.wine_sh, os.path.join(self.folder, program), *arguments],
                                   env=self.env(QT_QPA_PLATFORM="windows"), stdout=output)
        self.desktop.processes.append(process)
        return process

    def output(self, tool, *arguments, check=True):
        """What a tool of the folder prints, run to its end."""
        done = subprocess.run([self.wine_sh, os.path.join(self.folder, tool), *arguments],
                              env=self.env(), timeout=60, capture_output=True)
        if check and done.returncode != 0:
            raise StepFailed(f"{tool} {' '.join(arguments)} failed")
        return done.stdout.decode("utf-8") if done.returncode == 0 else None

    def run(self, tool, *arguments):
        self.output(tool, *arguments)

    def registry(self, key, name, data=None, kind="REG_SZ"):
        """Sets a value of the prefix's registry, or deletes it where data is None. Made on
        first use, the prefix is made here, before any window is waited for."""
        command = (["reg", "delete", key, "/v", name, "/f"] if data is None else
                   ["reg", "add", key, "/v", name, "/t", kind, "/d", str(data), "/f"])
        done = subprocess.run([self.wine_sh, *command], env=self.env(), timeout=120,
                              capture_output=True)
        if data is not None and done.returncode != 0:
            raise StepFailed(f"wine {' '.join(command)} failed")

    def stop(self):
        """Ends the programs of the test's own prefix."""
        Prefix.the_tests().stop()

    def managed(self, by_window_manager):
        """Whether the window manager places and focuses the program's windows, or Wine does it
        itself, as Windows does."""
        self.registry(X11_DRIVER, "Managed", None if by_window_manager else "N")

    def client_origin(self, caption):
        """Where the client area of the window with this caption begins on the screen."""
        return tuple(int(n) for n in self.output("client_origin.exe", caption).split())

    def paste(self, text):
        """Puts the text on the clipboard, once Wine's own clipboard holds it too."""
        self.desktop.set_clipboard(text)
        wait_for(f"Wine's clipboard holds {text!r}",
                 lambda: self.output("clipboard_text.exe", check=False) == text)


class Keyboard:
    """A user with the keyboard alone: a dialog's controls reached along its tab order, from
    the control that its first opening focuses; opened again, it focuses what it last did."""

    def __init__(self, desktop, wine, separator, activate_main=None):
        self.desktop = desktop
        self.wine = wine
        self.separator = separator
        self.activate_main = activate_main
        self.order, self.at, self.controls = [], 0, {}
        self.last_focus = {}  # by dialog name
        self.name = None

    def number(self, text):
        return text.replace(",", self.separator)

    def open(self, dialog):
        window = open_from_menu(self.desktop, dialog_facts.menu_path(dialog), self.activate_main)
        self.name, self.order = dialog["name"], dialog["tabOrder"]
        self.at = self.last_focus.get(self.name, 0)
        self.controls, self.editable = {}, {}  # editable boxes: their numbers of items
        for quantity in dialog["quantities"]:
            self.controls[quantity["symbol"]] = quantity["field"]
            if "box" in quantity["unit"]:
                self.controls[quantity["symbol"] + " unit"] = quantity["unit"]["box"]
                if quantity["unit"]["style"] == "editable":
                    self.editable[quantity["symbol"] + " unit"] = len(quantity["unit"]["items"])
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
            self.wine.paste(what)
            self.desktop.key("ctrl+a", "ctrl+v")
        elif symbol + " unit" in self.editable:
            # Up and Down step through an editable box's list without opening it: under Wine a
            # list opened by Alt+Down may close again at once when Wine activates its window,
            # and the keys meant for it then reach the dialog (Return solves it). Down first:
            # a box with no item chosen yet goes down to the first.
            self.desktop.key("Down", *["Up"] * self.editable[symbol + " unit"], *["Down"] * what)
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


def message_box(desktop, wine, caption, besides=()):
    """A message box: its window, once it is active, and its caption and text (read by
    box_text.exe: Wine 8's message box copies nothing on Ctrl+C)."""
    def find():
        found = desktop.run("xdotool", "search", "--onlyvisible", "--name", f"^{caption}$").split()
        found = [w for w in found if w not in besides]
        return found[0] if found else None
    box = wait_for(f'a message box captioned "{caption}" appears', find)
    desktop.active(box)
    return box, [caption, wine.output("box_text.exe", caption)]


def visible_frame(desktop, window, width, height, slack=0):
    """The window as Windows shows it, expected to be width × height (give or take slack):
    Wine draws the whole window, its resize borders on the left, the right and the bottom
    included, which Windows leaves invisible and from which a program places a window."""
    left, top, whole_width, whole_height = desktop.geometry(window)
    border = round((whole_width - width) / 2)
    shown = (whole_width - 2 * border, whole_height - border)
    if border < 0 or abs(shown[0] - width) > slack or abs(shown[1] - height) > slack:
        raise StepFailed(f"the window {window}, {whole_width}×{whole_height}, is not "
                         f"{width}×{height} within even borders")
    return left + border, top, *shown


def empty_spot(desktop, window):
    """A point of the window where no control stands: low on the left of its client area."""
    left, top, _, height = desktop.geometry(window)
    return left + 8, top + height - 8


def click_on(desktop, window):
    """Makes a window of Wine's own active, as a click on it does."""
    desktop.click(*empty_spot(desktop, window))
    desktop.active(window)


@contextlib.contextmanager
def own_prefix(wine_sh, folder):
    """The test's own prefix, for its settings, with no program left in it by an earlier run,
    and none left in it when the test ends."""
    with Prefix.the_tests():
        yield Wine(None, wine_sh, folder, "ru_RU.UTF-8")


@contextlib.contextmanager
def screenshot_on_failure(desktop, shots):
    """The whole screen as a failed step left it, in wine-failure.png."""
    try:
        yield
    except StepFailed:
        desktop.screenshot("root", os.path.join(shots, "wine-failure.png"))
        raise

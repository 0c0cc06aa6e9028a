"""A Wine prefix of the build's, and what a test reads from it.

Every prefix is made by cmake/make_prefix.sh as a copy of a base or template prefix that
nothing ever runs in, so that none is copied while Wine writes to it: Wine replaces its
registry files by renaming temporary ones, and a copy of a prefix in use can catch one
half-written or missing. A test's prefix is either the one CTest names in
PHYSCALC_WINE_PREFIX, which the build's wine.sh makes on first use, or a private copy of a
template in a folder of the test's own (copy_of).
"""
import os
import re
import shutil
import subprocess
import time

from .desktop import Desktop, StepFailed, wait_for  # noqa: F401

MAKE_PREFIX = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake",
                           "make_prefix.sh")

NAME = "Вычисление физических формул"
LOCALE = "ru_RU.UTF-8"
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\physcalc"


class Prefix:
    """A prefix, its programs ended when the test enters and leaves it: one left from an
    earlier run, or one that outlived a desktop, would serve the old display."""

    def __init__(self, path, env=None):
        self.path = path
        self.folder = os.path.dirname(path)
        self.home = None
        self.devices = os.path.join(path, "dosdevices")
        self.env = env or dict(os.environ, WINEPREFIX=path)
        self.private = False

    @classmethod
    def the_tests(cls):
        """The prefix of the test's own that CTest names (PHYSCALC_WINE_PREFIX)."""
        return cls(os.environ["PHYSCALC_WINE_PREFIX"])

    @classmethod
    def copy_of(cls, template, folder):
        """A private copy of the template in the folder, which goes when the test passes. The
        user's folders that Wine links to the home folder (Desktop, Documents, ...) become real
        folders of the copy, the test's home folder is a folder of its own, and
        winemenubuilder, which turns shortcuts into desktop entries of the home folder, is off:
        nothing a test does reaches outside its folder, and a snapshot sees whatever reaches
        the home folder."""
        if not os.path.isfile(os.path.join(template, "ready")):
            raise StepFailed(f"no template prefix in {template}: make_prefix.sh makes it")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        path = os.path.join(folder, "prefix")
        subprocess.run([MAKE_PREFIX, template, path], check=True, timeout=120)
        home = os.path.join(folder, "home")
        os.makedirs(home)
        env = dict(os.environ, WINEPREFIX=path, WINEDEBUG="-all", HOME=home,
                   WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                   LANG=LOCALE, LC_ALL=LOCALE)
        env.pop("DISPLAY", None)
        prefix = cls(path, env)
        prefix.home, prefix.private = home, True
        users = prefix.unix("users")
        prefix.user = next(name for name in os.listdir(users) if name != "Public")
        for name in os.listdir(os.path.join(users, prefix.user)):
            link = os.path.join(users, prefix.user, name)
            if os.path.islink(link):
                os.remove(link)
                os.mkdir(link)
        return prefix

    def __enter__(self):
        self.stop()
        return self

    def __exit__(self, *failure):
        self.stop()
        if self.private and not failure[0]:
            shutil.rmtree(self.folder, ignore_errors=True)

    def stop(self):
        """Ends the prefix's wineserver, and with it its programs, and waits for its end."""
        for how in ("-k", "-w"):
            subprocess.run(["wineserver", how], env=self.env, timeout=30,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def remove(self):
        """The prefix stopped and gone, for its program to make anew."""
        self.stop()
        shutil.rmtree(self.path, ignore_errors=True)

    def wine(self, *arguments, timeout=120):
        """Runs a Windows program to its end, with no display; answers its exit status."""
        return subprocess.run(["wine", *arguments], env=self.env, timeout=timeout,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode

    def unattended(self, desktop, *arguments, seconds=120, **variables):
        """Runs a Windows program on the desktop, where a window it opens would wait for a
        person, to its end; answers its exit status, or fails when it does not end."""
        process = run_on(desktop, self, *arguments, **variables)
        try:
            return process.wait(seconds)
        except subprocess.TimeoutExpired:
            windows = desktop.run("xdotool", "search", "--onlyvisible", "--name", ".").split()
            names = [desktop.run("xdotool", "getwindowname", window).strip() for window in windows]
            raise StepFailed(f"{' '.join(arguments)} did not end within {seconds} s; "
                             f"windows shown: {names}")

    def restart(self):
        """Windows' restart: what was left to be deleted then (PendingFileRenameOperations) goes."""
        subprocess.run(["wine", "wineboot", "--restart"], env=self.env, timeout=120, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.settle()

    def settle(self):
        """Waits for Wine's server to end, which writes the registry to its files."""
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=60, check=True)

    def unix(self, *below_drive_c):
        return os.path.join(self.path, "drive_c", *below_drive_c)

    def registry(self):
        """Every key of the registry's files: {(file, key): {value name: value text}}."""
        keys = {}
        for name in ("system.reg", "user.reg", "userdef.reg"):
            keys.update({(name, key): values for key, values in read_registry(
                os.path.join(self.path, name)).items()})
        return keys

    def uninstall_entries(self):
        """The uninstall entries of physcalc: HKLM's and HKCU's, by the hive's file."""
        return {hive: values for (hive, key), values in self.registry().items()
                if key == UNINSTALL_KEY}

    def snapshot(self):
        """The files of the prefix and of the home folder with their sizes and times, their
        folders, and the registry."""
        entries = {}
        for root in filter(None, (self.path, self.home)):
            for top, folders, names in os.walk(root):
                folders[:] = [f for f in folders if os.path.join(top, f) != self.devices]
                for name in folders + names:
                    path = os.path.join(top, name)
                    if os.path.dirname(path) == self.path and name.endswith(".reg"):
                        continue
                    status = os.lstat(path)
                    entries[os.path.relpath(path, self.folder)] = (
                        "folder" if name in folders else (status.st_size, status.st_mtime_ns))
        return entries, self.registry()


# Written by Wine's desktop process when the first window of a prefix opens on a display:
# the classes of display adapters and monitors, and the devices of both.
WINES_OWN = re.compile(r"System\\CurrentControlSet\\(Enum\\DISPLAY\\|Control\\Class\\"
                       r"\{4D36E96[8E]-E325-11CE-BFC1-08002BE10318\}(\\|$))")


def differences(before, after):
    """What changed between two snapshots, as lines; Wine's own writes left out."""
    lines = []
    for what, old, new in (("path", before[0], after[0]), ("key", before[1], after[1])):
        for name in sorted(set(old) | set(new), key=str):
            if what == "key" and WINES_OWN.match(name[1]):
                continue
            if old.get(name) != new.get(name):
                state = "added" if name not in old else "removed" if name not in new else "changed"
                lines.append(f"{what} {state}: {name}")
    return lines


def read_registry(path):
    """Wine's registry file as {key: {value name: value text}}, strings unescaped."""
    keys = {}
    values = None
    pending = ""
    with open(path, encoding="ascii", errors="replace") as lines:
        for line in lines:
            line = pending + line.rstrip("\n")
            if line.endswith("\\") and not line.startswith("["):
                pending = line[:-1].strip()
                continue
            pending = ""
            if line.startswith("["):
                key = unescape(line[1:line.rindex("]")])
                values = keys.setdefault(key, {})
            elif values is not None and (line.startswith('"') or line.startswith("@")):
                name, text = split_value(line)
                values[name] = text
    return keys


def split_value(line):
    """'"Name"="text"' as ("Name", "text"); other kinds (dword:..., hex:...) keep their text."""
    if line.startswith("@"):
        name, rest = "", line[2:]
    else:
        end = closing_quote(line, 1)
        name, rest = unescape(line[1:end]), line[end + 2:]
    if rest.startswith('"'):
        return name, unescape(rest[1:closing_quote(rest, 1)])
    return name, rest


def closing_quote(text, start):
    index = start
    while text[index] != '"':
        index += 2 if text[index] == "\\" else 1
    return index


_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "0": "\0", "\\": "\\", '"': '"'}


def unescape(text):
    """Wine writes a character outside ASCII as \\x and one to four hex digits."""
    def replace(match):
        escape = match.group(1)
        if escape.startswith("x"):
            return chr(int(escape[1:], 16))
        return _ESCAPES.get(escape, escape)
    return re.sub(r"\\(x[0-9a-fA-F]{1,4}|.)", replace, text)


def run_on(desktop, prefix, *command, **variables):
    """Starts a Windows program under Wine on the desktop, in the Russian locale, with these
    environment variables besides."""
    env = {key: value for key, value in prefix.env.items() if key.startswith("WINE") or key == "HOME"}
    return desktop.start(["wine", *command], LOCALE, QT_QPA_PLATFORM="windows", **env, **variables)


def warm(desktop, prefix):
    """Lets Wine write what it writes on its first start in a locale and on a display (the
    locale's settings, its font lists), so that a snapshot taken after it shows the program's
    writes alone."""
    run_on(desktop, prefix, "cmd", "/c", "exit").wait(60)
    prefix.settle()


def show_main_window(desktop, prefix, program):
    """Starts the program and closes its main window; it must end with status 0."""
    process = run_on(desktop, prefix, program)
    window = desktop.window(NAME, seconds=60)
    desktop.close_program(process, window)


def timed(step):
    start = time.monotonic()
    result = step()
    return result, time.monotonic() - start

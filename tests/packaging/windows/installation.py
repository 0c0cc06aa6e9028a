"""An installation of physcalc in a test's prefix: where its mode puts the files, the
shortcuts and the uninstall entry, and the checks of each."""
import os

from harness.wine_prefix import NAME, StepFailed

SHORTCUT = NAME + ".lnk"


def shipped(folder):
    """The files of a folder by their paths below it, with their contents."""
    files = {}
    for top, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(top, name)
            with open(path, "rb") as content:
                files[os.path.relpath(path, folder)] = content.read()
    return files


def unix_path(prefix, windows_path):
    if not windows_path.startswith("C:\\"):
        raise ValueError(f"{windows_path} is not on drive C:")
    return prefix.unix(*windows_path[3:].split("\\"))


class Installation:
    def __init__(self, prefix, mode, folder):
        self.prefix, self.mode, self.folder = prefix, mode, folder
        self.files = unix_path(prefix, folder)
        if mode == "AllUsers":
            self.hive = "system.reg"
            menu = prefix.unix("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
            desktop = prefix.unix("users", "Public", "Desktop")
        else:
            self.hive = "user.reg"
            user = prefix.unix("users", prefix.user)
            menu = os.path.join(user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                                "Programs")
            desktop = os.path.join(user, "Desktop")
        self.menu_shortcut = os.path.join(menu, SHORTCUT)
        self.desktop_shortcut = os.path.join(desktop, SHORTCUT)
        self.program = folder + "\\physcalc.exe"

    def check(self, program_folder, version, desktop_shortcut):
        """The files, the shortcuts and the entry of an installation of the version."""
        self.check_files(program_folder)
        self.check_shortcuts(desktop_shortcut)
        self.check_entry(version)

    def check_files(self, program_folder):
        installed = shipped(self.files) if os.path.isdir(self.files) else {}
        expected = shipped(program_folder)
        uninstaller = installed.pop("uninstall.exe", None)
        if uninstaller is None or installed != expected:
            raise StepFailed(f"{self.folder} holds {sorted(installed)}, expected "
                             f"{sorted(expected)} and uninstall.exe")

    def check_shortcuts(self, desktop_shortcut):
        lead_to(self.menu_shortcut, self.program)
        if desktop_shortcut:
            lead_to(self.desktop_shortcut, self.program)
        elif os.path.exists(self.desktop_shortcut):
            raise StepFailed(f"a desktop shortcut that was not asked for: {self.desktop_shortcut}")

    def entry(self):
        """The uninstall entry in this mode's hive, or None; the registry is read from its
        files, which Wine writes when its server ends."""
        self.prefix.settle()
        return self.prefix.uninstall_entries().get(self.hive)

    def check_entry(self, version):
        entry = self.entry()
        if entry is None:
            raise StepFailed(f"no uninstall entry in {self.hive}")
        uninstaller = f'"{self.folder}\\uninstall.exe"'
        expected = {
            "DisplayName": NAME,
            "DisplayVersion": version,
            "Publisher": "The physcalc developers",
            "DisplayIcon": f"{self.program},0",
            "InstallLocation": self.folder,
            "UninstallString": f"{uninstaller} _?={self.folder}",
            "QuietUninstallString": f"{uninstaller} /S _?={self.folder}",
        }
        wrong = {name: entry.get(name) for name, value in expected.items() if entry.get(name) != value}
        size = entry.get("EstimatedSize", "")
        if not size.startswith("dword:") or int(size[6:], 16) < 10000:
            wrong["EstimatedSize"] = size
        if wrong:
            raise StepFailed(f"the uninstall entry's values differ: {wrong}, expected {expected}")

    def left(self, program_folder):
        """What is still there of the files the installer shipped and of the shortcuts."""
        left = [name for name in shipped(program_folder) if os.path.exists(os.path.join(self.files, name))]
        return left + [path for path in (self.menu_shortcut, self.desktop_shortcut) if os.path.exists(path)]


def lead_to(shortcut, program):
    if not os.path.isfile(shortcut):
        raise StepFailed(f"no shortcut {shortcut}")
    with open(shortcut, "rb") as link:
        content = link.read()
    # Wine's shortcut keeps the whole path in the ANSI code page of the Russian locale.
    if not any(program.encode(code) in content for code in ("utf-16-le", "cp1251")):
        raise StepFailed(f"the shortcut {shortcut} does not lead to {program}")

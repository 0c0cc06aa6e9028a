"""installer_test.py MODE INSTALLER FOLDER WINE_SH WORK VERSION [MAKENSIS ARGUMENT...]

MODE CurrentUser or AllUsers: the installer run silently into a fresh prefix, as an
administrator deploys it: the files, the shortcuts, the uninstall entry; the installed
program shows its main window, and while it runs a second install stops and changes nothing;
the entry's quiet uninstall leaves the prefix as it was before the install.

MODE Upgrade: the same installer built as version 0.9.0 (the makensis command line after
VERSION, with an extra library the older version shipped), then the current one: one
installation of the current version in the same folder, one entry, nothing of the old left.
"""
import os
import shlex
import subprocess
import sys

from wine_prefix import (NAME, Desktop, Prefix, StepFailed, differences, run_on,
                         show_main_window, timed, wait_for, warm)

OLD_VERSION = "0.9.0"


def shipped(folder):
    """The files of a folder by their paths below it, with their contents."""
    files = {}
    for top, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(top, name)
            with open(path, "rb") as content:
                files[os.path.relpath(path, folder)] = content.read()
    return files


def places(prefix, mode):
    """The install folder, the Start menu's folder and the desktop, as Unix paths."""
    if mode == "AllUsers":
        return (prefix.unix("Program Files", "physcalc"),
                prefix.unix("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs"),
                prefix.unix("users", "Public", "Desktop"))
    user = prefix.unix("users", prefix.user)
    return (os.path.join(user, "AppData", "Local", "Programs", "physcalc"),
            os.path.join(user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs"),
            os.path.join(user, "Desktop"))


def windows_path(prefix, unix_path):
    return "C:\\" + os.path.relpath(unix_path, prefix.unix()).replace("/", "\\")


def install(prefix, installer, *switches):
    status, seconds = timed(lambda: prefix.wine(installer, "/S", *switches))
    if status != 0:
        raise StepFailed(f"the silent install {' '.join(switches)} ended with status {status}")
    print(f"silent install {' '.join(switches)}: {seconds:.1f} s under Wine")


def check_entry(prefix, mode, folder, version):
    prefix.settle()
    entries = prefix.uninstall_entries()
    hive = "system.reg" if mode == "AllUsers" else "user.reg"
    if list(entries) != [hive]:
        raise StepFailed(f"uninstall entries in {sorted(entries)}, expected one in {hive}")
    entry = entries[hive]
    location = windows_path(prefix, folder)
    uninstaller = f'"{location}\\uninstall.exe" /{mode}'
    expected = {
        "DisplayName": NAME,
        "DisplayVersion": version,
        "Publisher": "The physcalc developers",
        "DisplayIcon": f"{location}\\physcalc.exe,0",
        "InstallLocation": location,
        "UninstallString": uninstaller,
        "QuietUninstallString": f"{uninstaller} /S",
    }
    wrong = {name: entry.get(name) for name, value in expected.items() if entry.get(name) != value}
    size = entry.get("EstimatedSize", "")
    if not size.startswith("dword:") or int(size[6:], 16) < 10000:
        wrong["EstimatedSize"] = size
    if wrong:
        raise StepFailed(f"the uninstall entry's values differ: {wrong}, expected {expected}")
    return entry


def check_files(folder, program_folder):
    installed = shipped(folder)
    expected = shipped(program_folder)
    uninstaller = installed.pop("uninstall.exe", None)
    if uninstaller is None or installed != expected:
        raise StepFailed(f"installed {sorted(installed)}, expected {sorted(expected)} and uninstall.exe")


def shortcut_to(path, program):
    if not os.path.isfile(path):
        raise StepFailed(f"no shortcut {path}")
    with open(path, "rb") as link:
        content = link.read()
    if program.encode("utf-16-le") not in content and program.encode() not in content:
        raise StepFailed(f"the shortcut {path} does not lead to {program}")


def install_and_remove(mode, installer, program_folder, prefix, version):
    with Desktop() as desktop:
        warm(desktop, prefix)
        before = prefix.snapshot()
        switches = [f"/{mode}"] + (["/DesktopShortcut"] if mode == "CurrentUser" else [])
        install(prefix, installer, *switches)
        folder, menu, desktop_folder = places(prefix, mode)
        check_files(folder, program_folder)
        program = windows_path(prefix, os.path.join(folder, "physcalc.exe"))
        shortcut_to(os.path.join(menu, NAME + ".lnk"), program)
        desktop_shortcut = os.path.join(desktop_folder, NAME + ".lnk")
        if mode == "CurrentUser":
            shortcut_to(desktop_shortcut, program)
        elif os.path.exists(desktop_shortcut):
            raise StepFailed("a desktop shortcut that was not asked for")
        entry = check_entry(prefix, mode, folder, version)

        running = run_on(desktop, prefix, program)
        window = desktop.window(NAME, seconds=60)
        status = prefix.wine(installer, "/S", f"/{mode}")
        if status != 2:
            raise StepFailed(f"an install while the program runs ended with status {status}, not 2")
        check_files(folder, program_folder)
        desktop.close_program(running, window)

        quiet = shlex.split(entry["QuietUninstallString"].replace("\\", "\\\\"))
        status = prefix.wine(*quiet)
        if status != 0:
            raise StepFailed(f"the quiet uninstall ended with status {status}")
        # The uninstaller runs on from a copy of itself in the temporary folder, which Windows
        # deletes when it restarts.
        wait_for("the install folder goes", lambda: not os.path.exists(folder), 60)
        prefix.settle()
        prefix.restart()
        left = differences(before, prefix.snapshot())
        if left:
            raise StepFailed("the uninstall left:\n" + "\n".join(left))


def upgrade(installer, program_folder, prefix, version, makensis):
    # The older version shipped a library the current one does not; its uninstaller removes it.
    old_files = os.path.join(prefix.folder, "old-files.nsh")
    files = next(argument[len("-DFILES="):] for argument in makensis if argument.startswith("-DFILES="))
    with open(files, encoding="utf-8") as current:
        lines = current.read().replace(
            '  SetOutPath "$INSTDIR"\n',
            f'  SetOutPath "$INSTDIR"\n  File "/oname=libold-1.dll" "{files}"\n', 1).replace(
            "!macro PhyscalcRemoveFiles\n", '!macro PhyscalcRemoveFiles\n  Delete "$INSTDIR\\libold-1.dll"\n')
    with open(old_files, "w", encoding="utf-8") as old:
        old.write(lines)
    old_installer = os.path.join(prefix.folder, f"physcalc-{OLD_VERSION}-setup-x64.exe")
    command = [a if not a.startswith("-DFILES=") else f"-DFILES={old_files}" for a in makensis]
    subprocess.run([*command[:-1], f"-DVERSION={OLD_VERSION}", f"-DOUTFILE={old_installer}", command[-1]],
                   check=True, timeout=300, stdout=subprocess.DEVNULL)
    install(prefix, old_installer)
    folder, _, _ = places(prefix, "CurrentUser")
    check_entry(prefix, "CurrentUser", folder, OLD_VERSION)
    if not os.path.isfile(os.path.join(folder, "libold-1.dll")):
        raise StepFailed("the older version's own library is not installed")
    install(prefix, installer)
    check_entry(prefix, "CurrentUser", folder, version)
    check_files(folder, program_folder)


def main(mode, installer, program_folder, wine_sh, work, version, *makensis):
    with Prefix(wine_sh, work) as prefix:
        if mode == "Upgrade":
            upgrade(installer, program_folder, prefix, version, makensis)
        else:
            install_and_remove(mode, installer, program_folder, prefix, version)
    print(f"{mode}: passed")


if __name__ == "__main__":
    main(*sys.argv[1:])

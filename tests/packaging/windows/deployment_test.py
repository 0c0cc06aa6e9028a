"""deployment_test.py CASE TEMPLATE WORK INSTALLER FOLDER VERSION MAKENSIS ARGUMENT...

What deployment tools and a school's computers meet beyond an administrator's command line,
as installer_test.py runs its cases (the same arguments):

Lock: while an interactive installer stands on its first page, holding the setup lock, a
silent install and a quiet uninstall of a build that waits a few seconds for the lock
(-DSETUP_LOCK_WAIT) end with 1618 once the wait is over, and the installed copy is as it was.
Permissions: an install for all users into a folder outside Program Files gives that folder
Program Files' rights, protected from what its parent would hand down, by well-known SIDs;
one for the current user gives none. Wine 8 keeps no file's rights (SetNamedSecurityInfoW
succeeds and stores nothing), so they are read from Wine's trace of the calls the installer
makes. Then, with the folder or its uninstaller writable by everyone (as Wine reports a file
writable by all: its Unix mode), an upgrade and the quiet uninstall refuse with 8 and change
nothing.
FromSettings: the entry's UninstallString of a copy for all users, run by a standard user (a
build that takes the account for one), starts the uninstaller again with "runas", which asks
for an administrator's password (under Wine it just starts it; that one, also a standard
user's, refuses with 4, which comes back), and nothing is removed.
NoLeftoverCopy: where the uninstaller's copy cannot start (a build that puts it into a folder
that cannot be: below a file), the quiet uninstall ends with 3010, its own file and the folder left,
which are gone after the restart.
"""
import os
import re
import shutil
import stat
import subprocess
import sys

from installation import Installation
from installer_test import (ALL_USERS_FOLDER, BUSY, DONE, NO_RIGHTS, SCHOOL_FOLDER, USERS_MAY_WRITE,
                            main, own_folder, windows_path)
from harness.wine_prefix import LOCALE, NAME, StepFailed, run_on, timed

RESTART = 3010

SHORT_WAIT_MS = 5000
PROGRAM_FILES_RIGHTS = "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
# SetNamedSecurityInfoW's SecurityInfo: DACL_SECURITY_INFORMATION with
# PROTECTED_DACL_SECURITY_INFORMATION, as Wine's trace prints it (a signed number).
PROTECTED_DACL = 0x80000004 - (1 << 32)


def lock(run):
    short = run.installer_with("short-wait", f"-DSETUP_LOCK_WAIT={SHORT_WAIT_MS}")
    run.install(installer=short)
    installation = Installation(run.prefix, "AllUsers", ALL_USERS_FOLDER)
    installation.check(run.program_folder, run.version, desktop_shortcut=False)

    caption = f"Установка {NAME}"
    interactive = run_on(run.desktop, run.prefix, run.installer)
    run.wait_for_text(caption, 1, "Далее")
    for what, step in (("a silent install", lambda: run.install(installer=short, expected=BUSY)),
                       ("a quiet uninstall", lambda: run.uninstall(installation, BUSY))):
        _, seconds = timed(step)
        print(f"{what} while another setup holds the lock: {BUSY} after {seconds:.1f} s "
              f"(the wait: {SHORT_WAIT_MS / 1000:.0f} s)")
        if seconds < SHORT_WAIT_MS / 1000:
            raise StepFailed(f"{what} gave up after {seconds:.1f} s, before the wait was over")
    installation.check_files(run.program_folder)
    installation.check_shortcuts(False)
    run.prefix.stop()  # the interactive installer with it, which has changed nothing
    interactive.wait(60)
    installation.check_entry(run.version)


def rights_set(run, *switches):
    """Installs silently; answers the folders whose rights the installer set, each with the
    rights in SDDL that it converted last before."""
    env = dict(run.prefix.env, WINEDEBUG="+advapi,+security")
    done = subprocess.run(["wine", run.installer, "/S", *switches], env=env, timeout=120,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if done.returncode != DONE:
        raise StepFailed(f"the install {' '.join(switches)} ended with status {done.returncode}")
    converted, set_on = None, []
    for line in done.stderr.decode("utf-8", "replace").splitlines():
        sddl = re.search(r'ConvertStringSecurityDescriptorToSecurityDescriptorW L"([^"]*)"', line)
        call = re.search(r'SetNamedSecurityInfoW L"((?:[^"\\]|\\.)*)" (\d+) (-?\d+)', line)
        if sddl:
            converted = sddl[1]
        elif call:
            folder = call[1].replace("\\\\", "\\")
            set_on.append((folder, int(call[2]), int(call[3]), converted))
    return set_on


def permissions(run):
    school = Installation(run.prefix, "AllUsers", SCHOOL_FOLDER)
    own = Installation(run.prefix, "CurrentUser", own_folder(run.prefix, r"Programs\physcalc"))
    for installation, switches, expected in (
            (school, ["/AllUsers", f"/D={SCHOOL_FOLDER}"], [(SCHOOL_FOLDER, 1, PROTECTED_DACL, PROGRAM_FILES_RIGHTS)]),
            (own, ["/CurrentUser"], [])):
        set_on = rights_set(run, *switches)
        if set_on != expected:
            raise StepFailed(f"the install {' '.join(switches)} set the rights {set_on}, expected {expected}")
        installation.check(run.program_folder, run.version, desktop_shortcut=False)

    for writable in (school.files, os.path.join(school.files, "uninstall.exe")):
        mode = os.stat(writable).st_mode
        os.chmod(writable, mode | stat.S_IWOTH)
        before = run.snapshot()
        run.install(expected=USERS_MAY_WRITE)
        if run.uninstall(school, USERS_MAY_WRITE) != school.left(run.program_folder):
            raise StepFailed("the uninstall removed files of a copy that users may change")
        run.unchanged_since(before, f"the prefix after the refusals, {writable} writable by all")
        os.chmod(writable, mode)
    run.install()
    school.check(run.program_folder, run.version, desktop_shortcut=False)


def from_settings(run):
    user_build = run.installer_with("standard-user", "-DACCOUNT_TYPE=User")
    own = Installation(run.prefix, "CurrentUser", own_folder(run.prefix, r"Programs\physcalc"))
    everyone = Installation(run.prefix, "AllUsers", ALL_USERS_FOLDER)
    run.install(installer=user_build)
    run.install("/AllUsers")
    shutil.copy(os.path.join(own.files, "uninstall.exe"), os.path.join(everyone.files, "uninstall.exe"))

    trace = os.path.join(run.prefix.folder, "exec-trace.txt")
    status = os.path.join(run.prefix.folder, "status.txt")
    env = {key: value for key, value in run.prefix.env.items() if key.startswith("WINE") or key == "HOME"}
    env.update(WINEDEBUG="+exec", RUN_COMMAND_STATUS=windows_path(status))
    with open(trace, "wb") as errors:
        process = subprocess.Popen(["wine", run.tool("run_command"), "HKLM", "UninstallString"],
                                   env=dict(run.desktop.env, LC_ALL=LOCALE, LANG=LOCALE, **env),
                                   stdout=subprocess.DEVNULL, stderr=errors)
        caption = f"Удаление {NAME}"
        run.wait_for_text(caption, 0xFFFF, "администратор")
        run.press(caption, "Return", box=True)
        process.wait(60)
    with open(status) as written:
        ended = int(written.read())
    with open(trace, "rb") as errors:
        started = errors.read().decode("utf-8", "replace")
    asked = (f'verb=L"runas" file=L"{everyone.folder}\\uninstall.exe" '
             f'parm=L"/InSetup _?={everyone.folder}"').replace("\\", "\\\\")
    if asked not in started or ended != NO_RIGHTS:
        raise StepFailed(f"the standard user's uninstall ended with {ended}; it started "
                         f"{re.findall(r'SHELL_execute mask.*', started)}, not {asked}")
    everyone.check_files(run.program_folder)


def no_leftover_copy(run):
    build = run.installer_with("no-leftover-copy", r"-DLEFTOVER_FOLDER=C:\windows\win.ini")
    installation = Installation(run.prefix, "AllUsers", ALL_USERS_FOLDER)
    run.install(installer=build)
    left = run.uninstall(installation, RESTART)
    uninstaller = os.path.join(installation.files, "uninstall.exe")
    if left or not os.path.isfile(uninstaller):
        raise StepFailed(f"after the uninstall: {left}; the uninstaller "
                         f"{'is' if os.path.isfile(uninstaller) else 'is not'} there")
    run.prefix.settle()
    run.prefix.restart()
    if os.path.exists(installation.files):
        raise StepFailed(f"after the restart {installation.files} holds {os.listdir(installation.files)}")


if __name__ == "__main__":
    main(*sys.argv[1:], cases={"Lock": lock, "Permissions": permissions, "FromSettings": from_settings,
                               "NoLeftoverCopy": no_leftover_copy})

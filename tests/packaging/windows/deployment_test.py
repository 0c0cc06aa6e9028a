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
"""
import os
import re
import stat
import subprocess
import sys

from installation import Installation
from installer_test import ALL_USERS_FOLDER, BUSY, DONE, SCHOOL_FOLDER, USERS_MAY_WRITE, main, own_folder
from wine_prefix import NAME, StepFailed, run_on, timed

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
    run.press(caption, "Escape")
    run.press(caption, "Return", box=True)  # "Вы действительно хотите отменить установку?"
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


if __name__ == "__main__":
    main(*sys.argv[1:], cases={"Lock": lock, "Permissions": permissions})

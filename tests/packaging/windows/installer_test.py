"""installer_test.py CASE TEMPLATE WORK INSTALLER FOLDER VERSION MAKENSIS ARGUMENT...

The installer run as an administrator deploys it, each case in a fresh prefix on a private X
desktop, where a window that waits for a person makes a silent run fail. FOLDER is the
program's folder the installer ships; the makensis command line after VERSION builds the same
installer with other settings, and the test's helpers with its makensis.

AllUsers, Default, CurrentUser: a silent install by one command line; its files, shortcuts,
entry and status; the program runs from there, and meanwhile a second install and the
entry's quiet uninstall stop with the "running" status and change nothing; then the quiet
uninstall, run as the registry holds it, returns only when the files are gone, and once its
copy has removed the uninstaller the prefix is as it was.
Upgrade: a 0.9.0 build of the same installer, in a folder of its own with a desktop shortcut,
then the current one: /D= naming another folder is refused; without it, one installation of
the current version in the same folder, with the shortcut, nothing of the old left.
BothModes: a copy for the current user, then one for all users: silently both stay; run
interactively with /D=, the installer asks and removes the first, installs into /D= and starts
the program at the end;
neither copy takes the other's folder; the entry's UninstallString, with its pages, returns
with its status when the uninstall is done.
Refusals: what each refused command line answers, changing nothing, and what a run without
administrator rights decides (a build that takes the account for a standard user's).
"""
import ntpath
import os
import shutil
import subprocess
import sys

from installation import Installation
from harness.wine_prefix import NAME, Desktop, Prefix, StepFailed, differences, run_on, timed, wait_for, warm

OLD_VERSION = "0.9.0"
ALL_USERS_FOLDER = r"C:\Program Files\physcalc"
SCHOOL_FOLDER = r"C:\School\physcalc"
TESTS = os.path.dirname(os.path.abspath(__file__))
# The installer's statuses, as docs/install.md's table gives them.
DONE, NO_RIGHTS, BAD_OPTION, NOT_WRITABLE, OTHER_FOLDER, USERS_MAY_WRITE = 0, 4, 5, 6, 7, 8
BUSY = 1618
# run_command.exe's own.
COULD_NOT_START, NO_COMMAND = 254, 255


def windows_path(unix_path):
    """A file of the host as Wine's drive Z: names it."""
    return "Z:" + unix_path.replace("/", "\\")


def own_folder(prefix, below):
    """A folder below the user's AppData\\Local, as Windows names it."""
    return rf"C:\users\{prefix.user}\AppData\Local\{below}"


class Run:
    """What a case works with: the prefix, the desktop, the installer and how to build more."""

    def __init__(self, prefix, desktop, installer, program_folder, version, makensis):
        self.prefix, self.desktop, self.installer = prefix, desktop, installer
        self.program_folder, self.version, self.makensis = program_folder, version, makensis

    def install(self, *switches, installer=None, expected=DONE):
        """The installer run silently with the switches, typed as an administrator types them."""
        self.run(f'"{windows_path(installer or self.installer)}"', "/S", *switches, expected=expected)

    def run(self, program, *switches, expected):
        line = " ".join(switches)
        status, seconds = timed(lambda: self.run_command(RUN_COMMAND=f"{program} {line}"))
        if status != expected:
            raise StepFailed(f"{program} {line} ended with status {status}, not {expected}")
        name = ntpath.basename(program.strip('"'))
        print(f"{name} {line}: status {status} in {seconds:.1f} s under Wine")

    def uninstall(self, installation, expected):
        """The entry's QuietUninstallString, run as Windows runs it; answers what of the
        installation is still there when it returns."""
        hive = "HKLM" if installation.mode == "AllUsers" else "HKCU"
        status, seconds = timed(lambda: self.run_command(hive, "QuietUninstallString"))
        if status != expected:
            raise StepFailed(f"the quiet uninstall ended with status {status}, not {expected}")
        print(f"quiet uninstall: status {status} in {seconds:.1f} s under Wine")
        return installation.left(self.program_folder)

    def run_command(self, *arguments, **variables):
        """run_command.exe to its end: the status of the command it ran. Where Windows could
        not start the command at all, which says nothing of the command, it is tried once more;
        run_command.exe's own failures are told apart from the command's statuses."""
        whole = os.path.join(self.prefix.folder, "run_command_status.txt")
        for attempt in range(2):
            if os.path.exists(whole):
                os.remove(whole)
            status = self.prefix.unattended(self.desktop, self.tool("run_command"), *arguments,
                                            RUN_COMMAND_STATUS=windows_path(whole), **variables)
            if os.path.exists(whole):
                with open(whole, encoding="ascii") as written:
                    status = int(written.read())
            if status != COULD_NOT_START:
                break
            print(f"Windows could not start the command of run_command.exe {' '.join(arguments)}"
                  f"{' (tried again)' if attempt == 0 else ''}")
        if status in (COULD_NOT_START, NO_COMMAND):
            raise StepFailed(f"run_command.exe {' '.join(arguments)} {variables}: "
                             + ("the command could not be started" if status == COULD_NOT_START
                                else "there was no command to run"))
        return status

    def tool(self, name):
        """A helper of tests/packaging/windows built with the test's makensis, once."""
        path = os.path.join(self.prefix.folder, name + ".exe")
        if not os.path.exists(path):
            self.build(os.path.join(TESTS, name + ".nsi"), path, [])
        return path

    def installer_with(self, name, *defines, version=None, files=None):
        """The installer built again with other defines, version or list of files."""
        path = os.path.join(self.prefix.folder, name + ".exe")
        arguments = [a if not (files and a.startswith("-DFILES=")) else f"-DFILES={files}"
                     for a in self.makensis[1:-1]]
        self.build(self.makensis[-1], path, [*arguments, *defines, f"-DVERSION={version or self.version}"])
        return path

    def build(self, script, output, arguments):
        subprocess.run([self.makensis[0], *arguments, f"-DOUTFILE={output}", script],
                       check=True, timeout=300, stdout=subprocess.DEVNULL)

    def window_text(self, caption, control):
        """The text of a control of a dialog on the desktop whose caption begins with this one,
        "" when there is none."""
        output = os.path.join(self.prefix.folder, "window_text.txt")
        process = run_on(self.desktop, self.prefix, self.tool("window_text"),
                         WINDOW_TEXT_FILE=windows_path(output),
                         WINDOW_TEXT_CONTROL=str(control), WINDOW_TEXT_CAPTION=caption)
        process.wait(60)
        with open(output, "rb") as text:
            return text.read().decode("utf-16-le").replace("&", "")  # without the access keys' marks

    def press(self, caption, key, box=False):
        """Presses a key in the window with the caption, once it is active: in a message box
        (owned by another window: transient in X) or in a window of the wizard. A key pressed
        before the window manager has activated a new window would be lost."""
        def window():
            found = self.desktop.run("xdotool", "search", "--onlyvisible", "--name", f"^{caption}").split()
            owned = [w for w in found if "window id" in self.desktop.run("xprop", "-id", w, "WM_TRANSIENT_FOR")]
            chosen = owned if box and owned else [w for w in found if w not in owned]
            return chosen[0] if len(chosen) == 1 else None
        target = wait_for(f"one window {caption} to press {key} in", window, 60)
        self.desktop.run("xdotool", "windowactivate", "--sync", target, check=True)
        self.desktop.active(target)
        self.desktop.key(key)

    def wait_for_text(self, caption, control, expected, seconds=60):
        wait_for(f"the dialog {caption} shows {expected}",
                 lambda: expected in self.window_text(caption, control), seconds)

    def snapshot(self):
        """The prefix once Windows has restarted: what earlier steps left to be deleted then
        (PendingFileRenameOperations) is gone, as Wine also removes it whenever its server
        starts again, which would show in a later comparison."""
        self.prefix.settle()
        self.prefix.restart()
        return self.prefix.snapshot()

    def unchanged_since(self, before, what):
        self.prefix.settle()
        changed = differences(before, self.prefix.snapshot())
        if changed:
            raise StepFailed(f"{what} changed:\n" + "\n".join(changed))


def install_and_remove(run, switches, mode, folder, desktop_shortcut):
    prefix = run.prefix
    os.makedirs(prefix.unix("School"))  # the school's own folder, which outlives physcalc
    before = prefix.snapshot()
    run.install(*switches)
    installation = Installation(prefix, mode, folder)
    installation.check(run.program_folder, run.version, desktop_shortcut)

    running = run_on(run.desktop, prefix, installation.program)
    window = run.desktop.window(NAME, seconds=60)
    run.install(*switches, expected=BUSY)
    if run.uninstall(installation, BUSY) != installation.left(run.program_folder):
        raise StepFailed("the uninstall removed files while the program ran")
    installation.check_files(run.program_folder)
    installation.check_shortcuts(desktop_shortcut)
    run.desktop.close_program(running, window)
    installation.check_entry(run.version)

    left = run.uninstall(installation, DONE)
    if left:
        raise StepFailed("the quiet uninstall returned before removing:\n" + "\n".join(left))
    wait_for("the uninstaller's copy removes the install folder",
             lambda: not os.path.exists(installation.files), 60)
    prefix.settle()
    prefix.restart()
    run.unchanged_since(before, "the prefix after the install and the uninstall")


def upgrade(run):
    prefix = run.prefix
    # The older version shipped a library the current one does not; its uninstaller removes it.
    files = next(a[len("-DFILES="):] for a in run.makensis if a.startswith("-DFILES="))
    old_files = os.path.join(prefix.folder, "old-files.nsh")
    with open(files, encoding="utf-8") as current, open(old_files, "w", encoding="utf-8") as old:
        old.write(current.read().replace(
            '  SetOutPath "$INSTDIR"\n',
            f'  SetOutPath "$INSTDIR"\n  File "/oname=libold-1.dll" "{files}"\n', 1).replace(
            "!macro PhyscalcRemoveFiles\n", '!macro PhyscalcRemoveFiles\n  Delete "$INSTDIR\\libold-1.dll"\n'))
    old_installer = run.installer_with(f"physcalc-{OLD_VERSION}-setup-x64", version=OLD_VERSION,
                                       files=old_files)
    run.install("/DesktopShortcut", f"/D={SCHOOL_FOLDER}", installer=old_installer)
    installation = Installation(prefix, "AllUsers", SCHOOL_FOLDER)
    installation.check_entry(OLD_VERSION)
    if not os.path.isfile(os.path.join(installation.files, "libold-1.dll")):
        raise StepFailed("the older version's own library is not installed")

    before = run.snapshot()
    run.install(r"/D=C:\Other\physcalc", expected=OTHER_FOLDER)
    run.unchanged_since(before, "the prefix after the refused upgrade into another folder")

    run.install()
    installation.check(run.program_folder, run.version, desktop_shortcut=True)
    if sorted(prefix.uninstall_entries()) != ["system.reg"]:
        raise StepFailed(f"uninstall entries in {sorted(prefix.uninstall_entries())}")
    # A shortcut the user deleted stays deleted.
    os.remove(installation.desktop_shortcut)
    run.install()
    installation.check(run.program_folder, run.version, desktop_shortcut=False)


def both_modes(run):
    prefix = run.prefix
    own = Installation(prefix, "CurrentUser", own_folder(prefix, r"Programs\physcalc"))
    everyone = Installation(prefix, "AllUsers", ALL_USERS_FOLDER)
    run.install("/CurrentUser")
    run.install()
    for installation in (own, everyone):
        installation.check(run.program_folder, run.version, desktop_shortcut=False)
    if run.uninstall(everyone, DONE):
        raise StepFailed("the quiet uninstall of the copy for all users left files")
    wait_for("the install folder goes", lambda: not os.path.exists(everyone.files), 60)

    # Interactively, as an administrator, with /D=: the page offers all users, the installer
    # asks about the current user's copy, "Да" removes it, the folder's page offers /D=;
    # "Готово" starts the program.
    chosen = Installation(prefix, "AllUsers", SCHOOL_FOLDER)
    caption = f"Установка {NAME}"
    process = run_on(run.desktop, prefix, run.installer, f"/D={chosen.folder}")
    run.wait_for_text(caption, 1, "Далее")
    run.press(caption, "Return")
    run.wait_for_text(caption, 0xFFFF, own.folder)
    question = run.window_text(caption, 0xFFFF)
    if "Удалить ту копию?" not in question:
        raise StepFailed(f"the question about the other copy reads: {question}")
    run.press(caption, "Return", box=True)
    wait_for("the question goes", lambda: not run.window_text(caption, 0xFFFF), 60)
    run.press(caption, "Return")  # the folder's page
    run.wait_for_text(caption, 1, "Установить")
    run.press(caption, "Return")
    run.wait_for_text(caption, 1, "Готово")
    run.press(caption, "Return")
    started = run.desktop.window(NAME, seconds=60)
    if process.wait(60) != DONE:
        raise StepFailed(f"the interactive install ended with status {process.returncode}")
    run.press(NAME, "alt+F4")
    run.desktop.gone(started)
    chosen.check(run.program_folder, run.version, desktop_shortcut=False)
    if os.path.exists(own.files) or own.entry() is not None or own.left(run.program_folder):
        raise StepFailed("the current user's copy is still there")

    # The copy for all users keeps its folder from a copy for the current user.
    before = run.snapshot()
    run.install("/CurrentUser", f"/D={chosen.folder}", expected=OTHER_FOLDER)
    run.unchanged_since(before, "the prefix after the refused install into the other copy's folder")

    # The entry's UninstallString, with its pages, returns when the uninstall is done.
    caption = f"Удаление {NAME}"
    process = run_on(run.desktop, prefix, run.tool("run_command"), "HKLM", "UninstallString")
    run.wait_for_text(caption, 1, "Удалить")
    run.press(caption, "Return")
    run.wait_for_text(caption, 1, "Закрыть")
    left = chosen.left(run.program_folder)
    run.press(caption, "Return")
    if process.wait(60) != DONE or left:
        raise StepFailed(f"the uninstall ended with status {process.returncode}, leaving {left}")
    wait_for("the install folder goes", lambda: not os.path.exists(chosen.files), 60)


# (installer: the build's or the standard user's, switches, status)
REFUSED = [
    ("user", ["/AllUsers"], NO_RIGHTS),
    ("user", ["/AllUsers", f"/D={SCHOOL_FOLDER}"], NO_RIGHTS),
    ("build", ["/AllUsers", "/CurrentUser"], BAD_OPTION),
    ("build", ["/Everyone"], BAD_OPTION),
    ("build", ["/D=physcalc"], BAD_OPTION),
    ("build", ["/D=C:\\"], BAD_OPTION),
    ("build", [r"/D=Q:\physcalc"], NOT_WRITABLE),
    ("build", [r"/D=C:\windows\win.ini\physcalc"], NOT_WRITABLE),
]


def refusals(run):
    prefix = run.prefix
    installers = {"build": run.installer, "user": run.installer_with("standard-user", "-DACCOUNT_TYPE=User")}
    before = run.snapshot()
    for installer, switches, status in REFUSED:
        run.install(*switches, installer=installers[installer], expected=status)
    run.unchanged_since(before, "the prefix after the refused command lines")

    # Without the rights, the current user's by default; an administrator's copy beside it.
    own = Installation(prefix, "CurrentUser", own_folder(prefix, r"Programs\physcalc"))
    run.install(installer=installers["user"])
    own.check(run.program_folder, run.version, desktop_shortcut=False)
    run.install("/AllUsers")
    everyone = Installation(prefix, "AllUsers", ALL_USERS_FOLDER)
    everyone.check(run.program_folder, run.version, desktop_shortcut=False)

    # The copy for all users, removed by a standard user's uninstaller, or with a wrong option.
    uninstaller = everyone.files + "/uninstall.exe"
    shutil.copy(own.files + "/uninstall.exe", uninstaller)
    before = run.snapshot()
    for switches, status in ((["/S"], NO_RIGHTS), (["/S", "/Everyone"], BAD_OPTION)):
        run.run(f'"{everyone.folder}\\uninstall.exe"', *switches, f"_?={everyone.folder}", expected=status)
    run.unchanged_since(before, "the prefix after the refused uninstalls")

    # Interactively, /AllUsers without the rights says why, in Russian.
    process = run_on(run.desktop, prefix, installers["user"], "/AllUsers")
    caption = f"Установка {NAME}"
    run.wait_for_text(caption, 0xFFFF, "прав администратора")
    run.press(caption, "Return", box=True)
    if process.wait(60) != NO_RIGHTS:
        raise StepFailed(f"the refused interactive install ended with status {process.returncode}")


CASES = {
    "AllUsers": lambda run: install_and_remove(
        run, ["/AllUsers", f"/D={SCHOOL_FOLDER}"], "AllUsers", SCHOOL_FOLDER, False),
    "Default": lambda run: install_and_remove(run, [], "AllUsers", ALL_USERS_FOLDER, False),
    "CurrentUser": lambda run: install_and_remove(
        run, ["/CurrentUser", "/DesktopShortcut", f"/D={own_folder(run.prefix, 'Программы физики')}"],
        "CurrentUser", own_folder(run.prefix, "Программы физики"), True),
    "Upgrade": upgrade,
    "BothModes": both_modes,
    "Refusals": refusals,
}


def main(case, template, work, installer, program_folder, version, *makensis, cases=CASES):
    with Prefix.copy_of(template, work) as prefix, Desktop() as desktop:
        warm(desktop, prefix)
        cases[case](Run(prefix, desktop, installer, program_folder, version, makensis))
    print(f"{case}: passed")


if __name__ == "__main__":
    main(*sys.argv[1:])

#!/usr/bin/python3
"""physcalc.exe's command line as a Windows user meets it, under Wine on a private X server.

From a console (a terminal, where Wine gives cmd.exe a console): "physcalc.exe --version"
typed into cmd.exe, which under Wine hands the program its console; and the program started
through "start /wait", which gives it neither console nor standard handles, as cmd.exe and
PowerShell start a window program on Windows: it has to write to the console it was started
from. From Explorer, which "start /wait" started without a console stands for: no console to
write to, so a message box says the answer, and the status comes once it is closed.

    command_line_windows.py WINE_SH PROGRAM_FOLDER VERSION
"""
import os
import re
import select
import subprocess
import sys
import time

from harness.wine_user import Wine, message_box
from harness import outcome
from harness.desktop import Desktop, StepFailed

LOCALE = "ru_RU.UTF-8"
# A file dropped on the program, or opened with it.
DROPPED = r"C:\Документы\задача.txt"
USAGE_START = "Usage: physcalc [--help | --version]\n"


def refusal(argument):
    return f"physcalc: unknown option '{argument}'; see physcalc --help\n"


def console_cases(version):
    """(what is typed into cmd.exe, the status, what the console shows)"""
    return [
        (["physcalc.exe", "--version"], 0, f"physcalc {version}\n"),
        (["start", "/wait", "physcalc.exe", "--version"], 0, f"physcalc {version}\n"),
        (["start", "/wait", "physcalc.exe", DROPPED], 2, refusal(DROPPED)),
    ]


def explorer_cases(version):
    """(the argument, the status, a check of the box's text)"""
    def version_line(text): return text == f"physcalc {version}\n"
    def refused_with_usage(text): return text.startswith(refusal(DROPPED) + "\n" + USAGE_START)
    return [
        ("--version", 0, version_line),
        (DROPPED, 2, refused_with_usage),
    ]


def in_console(env, folder, command, seconds=60):
    """Runs the command on a terminal of its own; answers its status and what the terminal
    shows, without the terminal's control sequences."""
    terminal, end = os.openpty()
    process = subprocess.Popen(command, cwd=folder, env=env, stdin=end, stdout=end, stderr=end)
    os.close(end)
    shown, deadline = b"", time.monotonic() + seconds
    try:
        while True:
            if not select.select([terminal], [], [], max(0, deadline - time.monotonic()))[0]:
                raise StepFailed(f"did not end within {seconds} s: {' '.join(command)}")
            try:
                chunk = os.read(terminal, 4096)
            except OSError:  # every other end of the terminal is closed
                break
            if not chunk:
                break
            shown += chunk
    finally:
        os.close(terminal)
    # Wine's console draws a blank as a move of the cursor to the right.
    text = re.sub(r"\x1b\[(\d*)C", lambda move: " " * int(move[1] or 1),
                  shown.decode("utf-8", "replace"))
    text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text)
    return process.wait(seconds), text.replace("\r", "")


def main():
    wine_sh, folder, version = sys.argv[1:4]
    with Desktop() as desktop:
        wine = Wine(desktop, wine_sh, folder, LOCALE)
        env = wine.env()
        wine.stop()
        failures = []
        try:
            for typed, status, text in console_cases(version):
                got = in_console(env, folder, [wine_sh, "cmd", "/c", *typed])
                if got != (status, text):
                    failures.append(f"cmd /c {' '.join(typed)}: status {got[0]}, shows {got[1]!r}")
            for argument, status, text_is_right in explorer_cases(version):
                started = subprocess.Popen([wine_sh, "start", "/wait", "physcalc.exe", argument],
                                           cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    box, (caption, text) = message_box(desktop, wine, "physcalc")
                except StepFailed as failure:
                    failures.append(f"from Explorer with {argument}: {failure}; status "
                                    f"{started.poll()}")
                    continue
                desktop.key("Return")
                desktop.gone(box)
                got = started.wait(60)
                if got != status or not text_is_right(text):
                    failures.append(f"from Explorer with {argument}: status {got}, "
                                    f"box {caption!r} {text!r}")
        finally:
            wine.stop()
        if failures:
            raise StepFailed("\n".join(failures))


if __name__ == "__main__":
    outcome.run("The command line on Windows", main)

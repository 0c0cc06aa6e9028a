"""A private X desktop for driving the real program from outside, as a user does.

Xvfb on a free display with the openbox window manager; the keyboard and the mouse through
xdotool, the clipboard through xclip, screenshots through ImageMagick's import. Every wait
polls with a deadline and fails naming the step that did not happen.
"""
import os
import random
import subprocess
import tempfile
import time


# The Cyrillic letters, small and capital, as X names them. They are given keys of their own
# before the program starts, so that xdotool need not remap a key for each letter it types
# (a program may read such a key before it has seen the new mapping, and lose the letter).
CYRILLIC = ("a be ve ghe de ie io zhe ze i shorti ka el em en o pe er es te u ef ha tse che "
            "sha shcha hardsign yeru softsign e yu ya").split()
FIRST_SPARE_KEYCODE = 180


class StepFailed(AssertionError):
    pass


def patience():
    """How many times longer than on an idle machine a step may take now: the processes
    that want a core, per core that the test may run on, over the last minute or right now,
    whichever is more, and at least 1."""
    with open("/proc/loadavg") as loadavg:
        fields = loadavg.read().split()
    wanting = max(float(fields[0]), float(fields[3].split("/")[0]))
    return max(1.0, wanting / len(os.sched_getaffinity(0)))


def wait_for(step, probe, seconds=10.0):
    """Polls probe() until it answers something true, and answers that. The time allowed
    grows with the machine's load while it waits."""
    start = time.monotonic()
    while True:
        answer = probe()
        if answer:
            return answer
        allowed = seconds * patience()
        if time.monotonic() - start > allowed:
            raise StepFailed(f"did not happen within {allowed:g} s: {step}")
        time.sleep(0.02)


def ends_well(program, step="the program ends"):
    """Waits for a started program to end; it must end with status 0."""
    wait_for(step, lambda: program.poll() is not None)
    if program.returncode != 0:
        raise StepFailed(f"the program ended with status {program.returncode}")


class Desktop:
    """A screen of the size given, managed by openbox or, with window_manager=False, by no
    window manager at all, where every window stands where its program puts it."""

    def __init__(self, width=1600, height=900, window_manager=True):
        self.width, self.height = width, height
        self.size = f"{width}x{height}x24"
        self.window_manager = window_manager
        self.processes = []
        self.env = None

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            self.__exit__()
            raise

    def _start(self):
        display = self._start_x_server()
        self.env = dict(os.environ, DISPLAY=f":{display}", QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        # Starting servers: once a desktop, and slow on a machine that is busy starting others.
        wait_for(f"the X server :{display} answers", seconds=30, probe=
                 lambda: subprocess.run(["xprop", "-root", "-len", "0"], env=self.env,
                                        capture_output=True, timeout=30).returncode == 0)
        if self.window_manager:
            said = tempfile.TemporaryFile(mode="w+")
            openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                       stdout=subprocess.DEVNULL, stderr=said)
            self.processes.append(openbox)

            def running():
                if openbox.poll() is not None:
                    said.seek(0)
                    raise StepFailed(f"openbox ended with status {openbox.returncode}: "
                                     f"{said.read().strip()}")
                return "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
            wait_for("the window manager runs", seconds=30, probe=running)
        keys = [f"keycode {FIRST_SPARE_KEYCODE + i} = Cyrillic_{small} Cyrillic_{small.upper()}"
                for i, small in enumerate(CYRILLIC)]
        self.run("xmodmap", *[arg for key in keys for arg in ("-e", key)], check=True)
        return self

    def _start_x_server(self):
        """Xvfb on a display of a number drawn at random among those no server holds. Xvfb
        left to choose takes the lowest free number, and one that another test's server has
        just given up may still lose its socket to that server's last steps of ending."""
        for _ in range(20):
            number = random.randrange(100, 30000)
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            read, write = os.pipe()
            # -noreset: by default the server starts anew whenever its last client has gone
            # (each probe below is one), and drops a client that connects meanwhile.
            xvfb = subprocess.Popen(["Xvfb", f":{number}", "-displayfd", str(write), "-screen",
                                     "0", self.size, "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as displayfd:
                display = displayfd.readline().strip()
            if display:
                self.processes.append(xvfb)
                return display
            xvfb.wait()
        raise StepFailed("Xvfb started no display")

    def __exit__(self, *failure):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()

    def run(self, *command, check=False):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        if check and done.returncode != 0:
            raise StepFailed(f"{' '.join(command)}: {done.stderr.strip()}")
        return done.stdout

    def start(self, command, locale, **variables):
        """Starts the program in the locale, with these environment variables besides."""
        env = dict(self.env, LC_ALL=locale, LANG=locale, **variables)
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    # The user's hands.
    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys, check=True)

    def type(self, text):
        # "--": a text such as "-5" is typed, not taken for an option.
        self.run("xdotool", "type", "--delay", "20", "--", text, check=True)

    def click(self, x, y):
        # xdotool's --sync waits 15 s for a motion that never comes if the pointer is there.
        here = self.run("xdotool", "getmouselocation", "--shell").split()
        move = [] if here[:2] == [f"X={x}", f"Y={y}"] else ["mousemove", "--sync", str(x), str(y)]
        self.run("xdotool", *move, "click", "1", check=True)

    def close_program(self, program, main_window, presses=3):
        """Closes the main window as a user does; the program must end with status 0.

        On a loaded machine the key can come before the window manager has given the window
        the focus, and is lost: while the window is still shown, it is pressed again."""
        def ended():
            return program.poll() is not None
        for _ in range(presses):
            if ended() or "IsViewable" not in self.run("xwininfo", "-id", main_window):
                break
            self.run("xdotool", "windowactivate", "--sync", main_window)
            wait_for("the main window is active", lambda: ended() or self.run(
                "xdotool", "getactivewindow").strip() == main_window)
            self.key("alt+F4")
            try:
                program.wait(3)
            except subprocess.TimeoutExpired:
                continue
        ends_well(program)

    # What the user sees.
    def window(self, caption, seconds=10.0):
        """The visible window with exactly this caption."""
        def find():
            found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{caption}$").split()
            return found[0] if found else None
        return wait_for(f'a window captioned "{caption}" appears', find, seconds)

    def gone(self, window):
        wait_for(f"window {window} closes",
                 lambda: "IsViewable" not in self.run("xwininfo", "-id", window))

    def shown(self, window):
        wait_for(f"window {window} is shown",
                 lambda: "IsViewable" in self.run("xwininfo", "-id", window))

    def active_window(self):
        """The window the window manager names active; without one, the window with the
        keyboard focus."""
        if self.window_manager:
            return self.run("xdotool", "getactivewindow").strip()
        return self.run("xdotool", "getwindowfocus").strip()

    def active(self, window):
        wait_for(f"window {window} is active", lambda: self.active_window() == window)

    def activate(self, window):
        """Makes the window active, as a click on it does."""
        if self.window_manager:
            self.run("xdotool", "windowactivate", "--sync", window)
        else:
            self.run("xdotool", "windowfocus", "--sync", window)
        self.active(window)

    def geometry(self, window):
        """The left, top, width and height of the window's client area on the screen."""
        info = self.run("xwininfo", "-id", window)
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return tuple(int(values[key]) for key in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def origin(self, window):
        """The top-left corner of the window's client area on the screen."""
        return self.geometry(window)[:2]

    def frame(self, window):
        """The widths of the window manager's frame: left, right, top and bottom."""
        extents = self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2]
        if not extents:
            raise StepFailed(f"window {window} has no frame extents")
        return tuple(int(width) for width in extents.split(","))

    def clipboard(self, target="UTF8_STRING"):
        return self.run("xclip", "-o", "-selection", "clipboard", "-t", target)

    def clipboard_targets(self):
        return self.clipboard("TARGETS").split()

    def set_clipboard(self, text):
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text, text=True,
                       env=self.env, timeout=10, check=True)

    def screenshot(self, window, path):
        """The window with the window manager's frame around it."""
        self.run("import", "-frame", "-window", window, path, check=True)

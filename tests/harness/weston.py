"""A private Wayland compositor for driving the real program without X: weston's headless
backend, on a socket of its own in a runtime folder of its own."""
import os
import shutil
import subprocess
import tempfile

from .desktop import wait_for


class Weston:
    def __init__(self):
        self.runtime = None
        self.process = None
        self.env = None

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="physcalc-wayland-")  # mode 0700
        socket = f"physcalc-{os.getpid()}"
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        self.process = subprocess.Popen(
            ["weston", "--no-config", "--backend=headless-backend.so", f"--socket={socket}",
             "--idle-time=0"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("weston listens", lambda: self.process.poll() is None
                     and os.path.exists(os.path.join(self.runtime, socket)))
        except BaseException:
            self.__exit__()
            raise
        self.env = dict(env, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        self.env.pop("DISPLAY", None)
        return self

    def __exit__(self, *failure):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)

"""The program's windows as a screen reader sees them, over AT-SPI.

Debian's python3 with python3-pyatspi, on a session bus of its own (dbus-run-session), and
the program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; at-spi2-core's bus is started
by D-Bus on demand.
"""
import pyatspi

from desktop import wait_for


def descendants(accessible):
    """Every accessible below this one, but not the items of a combo box's list."""
    for child in accessible:
        if child is None:
            continue
        yield child
        if child.getRole() != pyatspi.ROLE_COMBO_BOX:
            yield from descendants(child)


def window(process, caption):
    """The shown top-level window of the started process with exactly this caption. Windows
    once shown stay in the tree when they are closed, no longer showing."""
    def find():
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.get_process_id() != process.pid:
                continue
            for frame in application:
                if (frame is not None and frame.name == caption
                        and frame.getState().contains(pyatspi.STATE_SHOWING)):
                    return frame
        return None
    return wait_for(f'"{caption}" is seen over AT-SPI', find)

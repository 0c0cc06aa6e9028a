"""The program's windows and controls as a screen reader sees them, over AT-SPI.

Debian's python3 with python3-pyatspi, on a session bus of its own (dbus-run-session), and
the program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; at-spi2-core's bus is started
by D-Bus on demand.
"""
import pyatspi

from .desktop import StepFailed, wait_for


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


def extents(accessible):
    """Left, top, width and height on the screen."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(accessible):
    left, top, width, height = extents(accessible)
    return left + width // 2, top + height // 2


class Form:
    """A dialog's rows: each number field by the symbol before the comma of its accessible
    name ("V0, Начальная скорость"), each unit box as the combo box beside its field. A box
    is not found by its name, which is its current text once it has one."""

    def __init__(self, frame):
        self.frame = frame
        controls = list(descendants(frame))
        self.fields = {control.name.split(", ")[0]: control for control in controls
                       if control.getRole() == pyatspi.ROLE_TEXT and ", " in control.name}
        self.boxes = [control for control in controls
                      if control.getRole() == pyatspi.ROLE_COMBO_BOX]

    def field(self, symbol):
        if symbol not in self.fields:
            raise StepFailed(f'{self.frame.name} has no field named "{symbol}, …", only '
                             f"{sorted(self.fields)}")
        return self.fields[symbol]

    def box(self, symbol):
        """The combo box right of the field whose vertical middle is within the field's."""
        left, top, width, height = extents(self.field(symbol))

        def beside(box):
            box_left, box_top, _, box_height = extents(box)
            return box_left >= left + width and top <= box_top + box_height // 2 < top + height
        found = [box for box in self.boxes if beside(box)]
        if len(found) != 1:
            raise StepFailed(f"{self.frame.name} has {len(found)} unit boxes beside the field "
                             f"{symbol}")
        return found[0]


def editable(box):
    """Whether the combo box takes typed text: it has a line edit of its own."""
    return any(child is not None and child.getRole() == pyatspi.ROLE_TEXT for child in box)

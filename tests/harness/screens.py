"""The screens pupils' computers have, and where a window must stand on them: wholly on the
screen, and on the 1920 × 1080 screen the designed places assume, exactly at its designed
place. Windows pulls no window onto the screen, so these are seen with no window manager."""
from .desktop import StepFailed

# 1024 × 768; a 1366 × 768 laptop; a 1920 × 1080 one at 150 % and at 125 %; the designed one.
SCREENS = [(1024, 768), (1366, 768), (1280, 720), (1536, 864), (1920, 1080)]
DESIGNED_SCREEN = (1920, 1080)
# Where the screenshots of every window are taken.
SHOTS_OF = (1366, 768)
MAIN_WINDOW = dict(left=471, top=168, width=540, height=360)


def label(size):
    return f"{size[0]}x{size[1]}"


def check_place(desktop, rect, name, designed, size):
    """The window's outer rectangle, as left, top, width and height, on the screen; on the
    designed screen at its designed place."""
    left, top, width, height = rect
    if left < 0 or top < 0 or left + width > desktop.width or top + height > desktop.height:
        raise StepFailed(f"{name} at {left},{top} {width}×{height} leaves the "
                         f"{desktop.width} × {desktop.height} screen")
    if size == DESIGNED_SCREEN and (left, top) != (designed["left"], designed["top"]):
        raise StepFailed(f"{name} is at {left},{top}, not at its designed "
                         f"{designed['left']},{designed['top']}")

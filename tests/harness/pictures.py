"""The main window's formula pictures as the program stores them (app/resources), and the
check that a screenshot shows one drawn for the screen's scale, pixel for pixel."""
import os

from .desktop import StepFailed
from .grey_image import GreyImage

# By their designed size in logical pixels.
NAMES = {(56, 42): "ohms_law", (60, 42): "conductor_resistance", (174, 28): "current_heat"}
# The scales they are drawn for, as app/pictures.h lists them: a screen takes the smallest
# at least as large as its own.
DRAWN = [(1, ""), (1.25, "@1.25x"), (1.5, "@1.5x"), (2, "@2x")]
# The screenshot may place a picture this many pixels off where its label's extents say.
SHIFT = 2
# A picture shown pixel for pixel differs from its file by the decoders' rounding alone; one
# drawn for another scale and stretched differs along every stroke. The mean difference of
# grey levels over the pixels where either shows ink, at most:
SAME_PICTURE = 12
INK = 240


def named_by_size(width, height):
    name = NAMES.get((width, height))
    if not name:
        raise StepFailed(f"a picture of {width} × {height} is none of the formula pictures")
    return name


def drawn(resources, name, scale):
    """The file the program shows at this scale, decoded."""
    suffix = next((s for ratio, s in DRAWN if ratio >= scale), DRAWN[-1][1])
    return GreyImage(os.path.join(resources, f"{name}{suffix}.jpg"))


def difference(image, left, top, picture):
    """The mean difference over the ink of the picture placed at left, top in the image."""
    shown = image.rows(left, top, picture.width, picture.height)
    wanted = picture.rows(0, 0, picture.width, picture.height)
    if len(shown) < len(wanted) or any(len(a) < len(b) for a, b in zip(shown, wanted)):
        return float("inf")
    total = count = 0
    for row, want in zip(shown, wanted):
        for a, b in zip(row, want):
            if a < INK or b < INK:
                total += abs(a - b)
                count += 1
    return total / count if count else float("inf")


def expect_drawn_for(image, left, top, picture, name):
    """The picture, its file's pixels one to one, near left, top in the screenshot."""
    best = min(difference(image, left + dx, top + dy, picture)
               for dx in range(-SHIFT, SHIFT + 1) for dy in range(-SHIFT, SHIFT + 1))
    if best > SAME_PICTURE:
        raise StepFailed(f"{name} is not shown as drawn for the screen's scale: its pixels "
                         f"differ from the file's by {best:.1f} grey levels on the mean")

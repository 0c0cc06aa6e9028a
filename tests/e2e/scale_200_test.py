#!/usr/bin/python3
"""The program at 200 % (QT_SCALE_FACTOR=2) on a 3840 × 2160 screen: the main window and a
dialog twice their designed size in the screen's pixels, and the formula pictures drawn
with twice the pixels rather than stretched.

    dbus-run-session -- scale_200_test.py <physcalc binary> <folder for screenshots>

It writes 200-Form1.png and 200-Form3.png into the folder.
"""
import os
import sys

import pyatspi

import accessible
import outcome
from desktop import Desktop, StepFailed, wait_for
from grey_image import GreyImage
from user import HEAT_OF_COMBUSTION, MAIN_CAPTION, User

SCALE = 2
# Outer sizes, the window manager's frame included, as designed for 100 %.
DESIGNED = {"Form1": (540, 360), HEAT_OF_COMBUSTION["name"]: (299, 237)}
# Qt gives the frame's widths to the program in whole pixels of its own, so each of the two
# edges of a side may be off by half of one.
SLACK = SCALE
# A sharp edge: this step of grey level between neighbouring pixels, at least.
SHARP_STEP = 128
# A picture drawn with twice the pixels has its sharp edges after even and after odd pixels
# alike, across and down; one stretched to twice its size has none after one of the two, as
# its pixels come in pairs, or none at all, smoothed. The rarer of the two, as a share of
# all, at least:
SHARP_BALANCE = 0.25


def outer_size(desktop, window):
    _, _, width, height = desktop.geometry(window)
    left, right, top, bottom = desktop.frame(window)
    return width + left + right, height + top + bottom


def scaled(desktop, window, name):
    """Waits until the window is twice its designed size, give or take the frame's rounding."""
    wanted = [SCALE * side for side in DESIGNED[name]]
    try:
        wait_for(f"{name} is {wanted[0]} × {wanted[1]}",
                 lambda: all(abs(side - want) <= SLACK
                             for side, want in zip(outer_size(desktop, window), wanted)))
    except StepFailed as failure:
        raise StepFailed(f"{failure}: it is {outer_size(desktop, window)}") from None


def balance(rows):
    """Of the picture's sharp edges across, and of those down, the share after even or after
    odd pixels, whichever are fewer; the lower of the two shares."""
    across, down = [0, 0], [0, 0]
    for y, row in enumerate(rows):
        for x in range(len(row) - 1):
            if abs(row[x] - row[x + 1]) >= SHARP_STEP:
                across[x % 2] += 1
        if y + 1 < len(rows):
            for above, below in zip(row, rows[y + 1]):
                if abs(above - below) >= SHARP_STEP:
                    down[y % 2] += 1
    return min(min(edges) / sum(edges) if sum(edges) else 0.0 for edges in (across, down))


def pictures_sharp(desktop, window, frame, path):
    """Each picture of the window, found over AT-SPI and cut from its screenshot, has sharp
    edges after even and after odd pixels alike."""
    image = GreyImage(path)
    _, _, width, _ = desktop.geometry(window)
    frame_left, _, frame_top, _ = desktop.frame(window)
    # Positions over AT-SPI are in Qt's own pixels: the window's width tells how many to one.
    frame_x, frame_y, frame_width, _ = accessible.extents(frame)
    ratio = width / frame_width
    pictures = [control for control in accessible.descendants(frame)
                if control.getRole() == pyatspi.ROLE_IMAGE]
    if not pictures:
        raise StepFailed("the main window shows no picture over AT-SPI")
    for number, picture in enumerate(pictures, 1):
        x, y, w, h = accessible.extents(picture)
        rows = image.rows(round((x - frame_x) * ratio) + frame_left,
                          round((y - frame_y) * ratio) + frame_top,
                          round(w * ratio), round(h * ratio))
        share = balance(rows)
        if share < SHARP_BALANCE:
            raise StepFailed(f"picture {number} of the main window is stretched: only "
                             f"{share:.2f} of its sharp edges across or down come after even "
                             f"or after odd pixels")


def main():
    binary, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    with Desktop(3840, 2160) as desktop:
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        program = desktop.start([binary], "ru_RU.UTF-8", QT_SCALE_FACTOR=str(SCALE))
        main_window = desktop.window(MAIN_CAPTION)
        dialog = User(desktop, program, ",").open_window(HEAT_OF_COMBUSTION)
        for name, window in (("Form1", main_window), (HEAT_OF_COMBUSTION["name"], dialog)):
            scaled(desktop, window, name)
            path = os.path.join(shots, f"200-{name}.png")
            desktop.screenshot(window, path)
            image = GreyImage(path)
            if (image.width, image.height) != outer_size(desktop, window):
                raise StepFailed(f"{path} is {image.width} × {image.height}, not the whole window")
        pictures_sharp(desktop, main_window, accessible.window(program, MAIN_CAPTION),
                       os.path.join(shots, "200-Form1.png"))
        desktop.close_program(program, main_window)


if __name__ == "__main__":
    outcome.run("200 %", main)

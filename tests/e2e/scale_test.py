#!/usr/bin/python3
"""The program at a scale such as 125 %, 150 % or 200 % (QT_SCALE_FACTOR), on a screen that
scale of 1920 × 1080: the main window and a dialog their designed size times the scale in
the screen's pixels, and the formula pictures drawn for the scale, pixel for pixel, rather
than another scale's pictures stretched or shrunk.

    dbus-run-session -- scale_test.py <physcalc binary> <folder for screenshots> <scale>
                                      <folder of the pictures (app/resources)>

It writes <percent>-Form1.png and <percent>-Form3.png into the folder (200-Form1.png, …).
"""
import os
import sys

import pyatspi

from harness import accessible, outcome, pictures
from harness.desktop import Desktop, StepFailed, wait_for
from harness.grey_image import GreyImage
from harness.user import HEAT_OF_COMBUSTION, MAIN_CAPTION, User

# Outer sizes, the window manager's frame included, as designed for 100 %.
DESIGNED = {"Form1": (540, 360), HEAT_OF_COMBUSTION["name"]: (299, 237)}


def outer_size(desktop, window):
    _, _, width, height = desktop.geometry(window)
    left, right, top, bottom = desktop.frame(window)
    return width + left + right, height + top + bottom


def scaled(desktop, window, name, scale):
    """Waits until the window is its designed size times the scale. Qt gives the frame's
    widths to the program in whole pixels of its own, so each of the two edges of a side may
    be off by a part of one."""
    wanted = [round(scale * side) for side in DESIGNED[name]]
    slack = 2 * scale
    try:
        wait_for(f"{name} is {wanted[0]} × {wanted[1]}",
                 lambda: all(abs(side - want) <= slack
                             for side, want in zip(outer_size(desktop, window), wanted)))
    except StepFailed as failure:
        raise StepFailed(f"{failure}: it is {outer_size(desktop, window)}") from None


def pictures_sharp(desktop, window, frame, path, scale, resources):
    """Each picture of the window, found over AT-SPI and cut from its screenshot, is the
    picture drawn for the scale."""
    image = GreyImage(path)
    _, _, width, _ = desktop.geometry(window)
    frame_left, _, frame_top, _ = desktop.frame(window)
    # Positions over AT-SPI are in Qt's own pixels: the window's width tells how many to one.
    frame_x, frame_y, frame_width, _ = accessible.extents(frame)
    ratio = width / frame_width
    shown = [control for control in accessible.descendants(frame)
             if control.getRole() == pyatspi.ROLE_IMAGE]
    if not shown:
        raise StepFailed("the main window shows no picture over AT-SPI")
    for picture in shown:
        x, y, w, h = accessible.extents(picture)
        name = pictures.named_by_size(w, h)
        pictures.expect_drawn_for(image, round((x - frame_x) * ratio) + frame_left,
                                  round((y - frame_y) * ratio) + frame_top,
                                  pictures.drawn(resources, name, scale), name)


def main():
    binary, shots, scale, resources = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
    percent = round(scale * 100)
    os.makedirs(shots, exist_ok=True)
    with Desktop(round(1920 * scale), round(1080 * scale)) as desktop:
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        program = desktop.start([binary], "ru_RU.UTF-8", QT_SCALE_FACTOR=sys.argv[3])
        main_window = desktop.window(MAIN_CAPTION)
        dialog = User(desktop, program, ",").open_window(HEAT_OF_COMBUSTION)
        for name, window in (("Form1", main_window), (HEAT_OF_COMBUSTION["name"], dialog)):
            scaled(desktop, window, name, scale)
            path = os.path.join(shots, f"{percent}-{name}.png")
            desktop.screenshot(window, path)
            image = GreyImage(path)
            if (image.width, image.height) != outer_size(desktop, window):
                raise StepFailed(f"{path} is {image.width} × {image.height}, not the whole window")
        pictures_sharp(desktop, main_window, accessible.window(program, MAIN_CAPTION),
                       os.path.join(shots, f"{percent}-Form1.png"), scale, resources)
        desktop.close_program(program, main_window)


if __name__ == "__main__":
    outcome.run(f"{sys.argv[3]} scale", main)

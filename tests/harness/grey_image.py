"""A screenshot's grey levels, 0 for black to 255 for white, read through ImageMagick."""
import subprocess

from .desktop import StepFailed


def _magick(*command):
    done = subprocess.run(command, capture_output=True, timeout=30)
    if done.returncode != 0:
        raise StepFailed(f"{' '.join(command)}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


class GreyImage:
    def __init__(self, path):
        self.width, self.height = map(int, _magick("identify", "-format", "%w %h", path).split())
        self.levels = _magick("convert", path, "-colorspace", "Gray", "-depth", "8", "gray:-")

    def rows(self, left, top, width, height):
        """The levels of a rectangle, a bytes object a row, cut to the image."""
        right, bottom = min(left + width, self.width), min(top + height, self.height)
        left, top = max(left, 0), max(top, 0)
        return [self.levels[y * self.width + left:y * self.width + right]
                for y in range(top, bottom)]

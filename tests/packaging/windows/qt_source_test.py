#!/usr/bin/python3
"""The note that begins Qt's licence in the program's folder says where Qt's source is and how
it was built, as the Qt build wrote both into its folder: the source package's version, in
the text and in the address of the snapshot, and every option, one a line.

    qt_source_test.py FOLDER BUILT_FROM
"""
import os
import sys

from harness import outcome
from harness.desktop import StepFailed


def main():
    folder, built_from = sys.argv[1:3]
    with open(built_from, encoding="utf-8") as lines:
        origin, *options = lines.read().splitlines()
    version = origin.removeprefix("source qt6-base=")
    with open(os.path.join(folder, "licenses", "Qt-LGPL-3.0.txt"), encoding="utf-8") as licence:
        # The note's two paragraphs, above the options' end.
        said = "\n\n".join(licence.read().split("\n\n")[:2])
    for expected in (f"version {version}, with", f"/package/qt6-base/{version}/",
                     f"apt-get source qt6-base={version})"):
        if expected not in said:
            raise StepFailed(f"the note does not say {expected!r}:\n{said}")
    listed = [line.strip() for line in said.split("configured with these options:\n", 1)[-1]
              .splitlines()]
    if listed != options:
        raise StepFailed(f"the note lists the options {listed}, Qt was built with {options}")


if __name__ == "__main__":
    outcome.run("Qt's source note", main)

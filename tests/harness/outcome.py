"""How a desktop test script ends: with the closing line that test runners read when all of
its steps happened, or with the step that did not on standard error and status 1."""
import sys

from .desktop import StepFailed


def run(name, main):
    try:
        main()
    except StepFailed as failure:
        print(f"{name}: {failure}", file=sys.stderr)
        sys.exit(1)
    print("1 passed, 0 failed")

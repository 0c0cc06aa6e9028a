"""Writes the hand-written solves of the desktop's end-to-end tests (tests/harness/solves.py)
as JSON for the page's test: hand_written_solves.py TESTS-FOLDER OUT.json"""
import json
import sys

sys.path.insert(0, sys.argv[1])
from harness import solves  # noqa: E402

with open(sys.argv[2], "w", encoding="utf-8") as out:
    json.dump(solves.HAND_WRITTEN, out, ensure_ascii=False, indent=1)

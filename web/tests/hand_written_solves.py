"""Writes the hand-written solves of the desktop's end-to-end tests (tests/harness/solves.py)
as JSON for the page's test: hand_written_solves.py OUT.json, with tests/ on the path."""
import json
import sys

from harness import solves

with open(sys.argv[1], "w", encoding="utf-8") as out:
    json.dump(solves.HAND_WRITTEN, out, ensure_ascii=False, indent=1)

"""Writes the desktop end-to-end test's hand-written solves as JSON for the page's test:
hand_written_solves.py TESTS-E2E-FOLDER OUT.json"""
import json
import sys

sys.path.insert(0, sys.argv[1])
import solves  # noqa: E402

with open(sys.argv[2], "w", encoding="utf-8") as out:
    json.dump(solves.HAND_WRITTEN, out, ensure_ascii=False, indent=1)

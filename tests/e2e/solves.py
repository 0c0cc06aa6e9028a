"""What the end-to-end tests share about a solve: one made from a dialog's table alone, as
dialog_facts prints it, and the checks of its outcome."""
import re

from desktop import StepFailed


def derived_solve(dialog):
    """A solve made from the table alone: the first quantity left empty, the others filled
    with 2 and 4 in turn, every unit as it stands; the result must be a number."""
    symbols = [quantity["symbol"] for quantity in dialog["quantities"]]
    inputs = {symbol: "24"[i % 2] for i, symbol in enumerate(symbols[1:])}
    return dict(units=[], inputs=inputs, target=symbols[0], expect=None)


def is_number(text, separator):
    return re.fullmatch(rf"-?\d+(\{separator}\d+)?(E[-+]?\d+)?", text) is not None


def expect(step, actual, wanted):
    if actual != wanted:
        raise StepFailed(f"{step}: {actual!r}, not {wanted!r}")

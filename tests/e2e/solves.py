"""The solves the end-to-end tests make, on Linux and under Wine alike, and the checks of
their outcome.

A solve is what is typed into or picked in which quantity's unit box ("type" a text, "pick"
the item at an index), what is typed into which quantity's field, the quantity the solve
writes and the text it writes. Quantities are named by their symbols; numbers are written
with "," and read with the locale's separator.
"""
from desktop import StepFailed

# By table name: worked numbers of school problems.
HAND_WRITTEN = {
    "Form3": dict(units=[("m", "type", "г")], inputs={"q": "46000000", "m": "500"},
                  target="Q", expect="23000000"),
    "Form4": dict(units=[("m", "pick", 1)], inputs={"m": "500", "Q": "167000"},
                  target="λ", expect="334000"),
    "Form5": dict(units=[("m", "pick", 2)], inputs={"L": "2300000", "m": "2"},
                  target="Q", expect="4600000000"),
    "Form6": dict(units=[("t", "pick", 1)], inputs={"q": "120", "t": "2"},
                  target="I", expect="1"),
    "Form7": dict(units=[("A", "type", "кДж")], inputs={"A": "2", "q": "4"},
                  target="U", expect="500"),
    "Form8": dict(units=[("U", "type", "В"), ("R", "pick", 1)], inputs={"U": "220", "R": "2"},
                  target="I", expect="0,11"),
    "Form9": dict(units=[("L", "pick", 2), ("S", "type", "м^2")],
                  inputs={"ρ": "2", "L": "3", "R": "1"}, target="S", expect="6E-6"),
    "Form10": dict(units=[("A", "pick", 1), ("t", "type", "сек")], inputs={"A": "2", "t": "10"},
                   target="P", expect="200"),
    "Form11": dict(units=[("t", "pick", 1)], inputs={"U": "5", "I": "2", "t": "1"},
                   target="A", expect="600"),
    "Form12": dict(units=[("I", "type", "кА")], inputs={"R": "4", "t": "25", "Q": "400"},
                   target="I", expect="0,002"),
    "Form17": dict(units=[("Q", "pick", 1), ("m", "type", "кг")],
                   inputs={"c": "4200", "m": "2", "t1": "20", "t2": "100"},
                   target="Q", expect="672"),
    "Form18": dict(units=[("Ap", "type", "кДж"), ("Az", "pick", 1)],
                   inputs={"Ap": "336", "Az": "420"}, target="η", expect="80"),
    "Form19": dict(units=[("R", "pick", 1), ("R1", "type", "кОм")],
                   inputs={"R1": "2", "R2": "500"}, target="R", expect="2,5"),
    "Form20": dict(units=[("R1", "pick", 1), ("R2", "type", "кОм")],
                   inputs={"R1": "2", "R2": "3"}, target="R", expect="1200"),
    "Form21": dict(units=[("I", "type", "мА")], inputs={"U": "3,5", "I": "280"},
                   target="P", expect="0,98"),
    "Form22": dict(units=[("F", "pick", 1)], inputs={"F": "20"}, target="D", expect="5"),
    "Form23": dict(units=[("F", "type", "см"), ("d", "pick", 1), ("f", "pick", 1)],
                   inputs={"F": "20", "d": "30"}, target="f", expect="60"),
    "Form13": dict(units=[("V", "type", "км/ч"), ("t", "pick", 0)],
                   inputs={"V": "72", "V0": "0", "t": "10"}, target="a", expect="2"),
    "Form14": dict(units=[("F", "pick", 1)], inputs={"F": "2", "m": "500"},
                   target="a", expect="4"),
    "Form15": dict(units=[("v", "pick", 1)], inputs={"a": "2", "r": "50"},
                   target="v", expect="36"),
    "Form16": dict(units=[("m", "type", "г")], inputs={"V": "10", "m": "500"},
                   target="p", expect="5"),
    "Form24": dict(units=[("s", "pick", 1), ("v", "type", "км/ч"), ("t", "pick", 1)],
                   inputs={"v": "72", "t": "10"}, target="s", expect="12"),
    "Form25": dict(units=[("v", "type", "км/ч"), ("t", "pick", 0)],
                   inputs={"v0": "4", "a": "0,3", "t": "20"}, target="v", expect="36"),
    "Form26": dict(units=[("v0", "type", "км/ч"), ("t", "pick", 0)],
                   inputs={"s": "36", "v0": "18", "a": "2"}, target="t", expect="4"),
    "Form27": dict(units=[("m1", "pick", 2), ("m2", "type", "т"), ("r", "pick", 1)],
                   inputs={"m1": "50000", "m2": "50000", "r": "1"}, target="F",
                   expect="0,16675"),
    "Form28": dict(units=[("m", "pick", 0)], inputs={"m": "200", "g": "9,8"},
                   target="F", expect="1,96"),
    "Form29": dict(units=[("Ek", "pick", 1), ("m", "type", "т"), ("v", "pick", 1)],
                   inputs={"Ek": "200", "m": "1"}, target="v", expect="72"),
    "Form30": dict(units=[("m", "type", "г"), ("h", "pick", 1)],
                   inputs={"m": "400", "g": "9,8", "h": "80"}, target="Ep", expect="3,136"),
    "Form31": dict(units=[("ν", "type", "кГц")], inputs={"ν": "0,5"}, target="T",
                   expect="0,002"),
    "Form32": dict(units=[("λ", "pick", 1)], inputs={"v": "340", "T": "0,001"},
                   target="λ", expect="34"),
    "Form33": dict(units=[("l", "type", "см")], inputs={"T": "2", "g": "9,8"},
                   target="l", expect="99,294759969491"),
    # Формулы 7.
    "Form34": dict(units=[("ρ", "pick", 1), ("m", "type", "г"), ("V", "pick", 1)],
                   inputs={"m": "540", "V": "200"}, target="ρ", expect="2,7"),
    "Form35": dict(units=[("p", "pick", 1), ("S", "type", "см^2")],
                   inputs={"F": "600", "S": "300"}, target="p", expect="20"),
    "Form36": dict(units=[("p", "type", "кПа")], inputs={"ρ": "1030", "h": "10"},
                   target="p", expect="100,94"),
    "Form37": dict(units=[("V", "pick", 1)], inputs={"ρ": "1000", "V": "200"},
                   target="Fa", expect="1,96"),
    "Form38": dict(units=[("dl", "pick", 1)], inputs={"k": "40", "dl": "5"},
                   target="Fupr", expect="2"),
    "Form39": dict(units=[("N", "pick", 0)], inputs={"μ": "0,3", "N": "50"},
                   target="Ftr", expect="15"),
    "Form40": dict(units=[("A", "pick", 1), ("s", "type", "км")],
                   inputs={"F": "20", "s": "3"}, target="A", expect="60"),
    "Form41": dict(units=[("N", "type", "кВт"), ("A", "pick", 1), ("t", "pick", 1)],
                   inputs={"A": "36", "t": "1"}, target="N", expect="0,6"),
    "Form42": dict(units=[("vsr", "pick", 1), ("s1", "type", "км"), ("s2", "pick", 1),
                          ("t1", "pick", 1), ("t2", "type", "мин")],
                   inputs={"s1": "2", "s2": "4", "t1": "10", "t2": "20"}, target="vsr",
                   expect="12"),
    "Form43": dict(units=[("l1", "pick", 1), ("l2", "type", "см")],
                   inputs={"l1": "20", "F2": "40", "l2": "60"}, target="F1", expect="120"),
    # Grade 9.
    "Form54": dict(units=[("v0", "type", "км/ч"), ("s", "pick", 0)],
                   inputs={"v0": "72", "a": "-5", "v": "0"}, target="s", expect="40"),
    "Form55": dict(units=[("h", "pick", 0)], inputs={"g": "9,8", "t": "3"}, target="h",
                   expect="44,1"),
    "Form56": dict(units=[("v", "pick", 1), ("h", "type", "м")], inputs={"g": "10", "h": "20"},
                   target="v", expect="72"),
    "Form57": dict(units=[("R", "type", "км"), ("T", "pick", 2)],
                   inputs={"R": "6400", "T": "24"}, target="v", expect="465,421133865155"),
    "Form58": dict(units=[("t", "pick", 1)], inputs={"t": "1", "N": "30"}, target="T",
                   expect="2"),
    "Form59": dict(units=[("ν", "type", "кГц"), ("t", "pick", 0)],
                   inputs={"N": "1000", "t": "2"}, target="ν", expect="0,5"),
    "Form60": dict(units=[("v", "pick", 1), ("ν", "type", "МГц")],
                   inputs={"v": "300000", "ν": "100"}, target="λ", expect="3"),
    "Form61": dict(units=[("m1", "pick", 2), ("m2", "type", "т")],
                   inputs={"m1": "30", "v1": "1,5", "m2": "20", "v2": "0"}, target="v",
                   expect="0,9"),
    "Form62": dict(units=[("l", "pick", 1), ("FA", "type", "мН")],
                   inputs={"B": "0,5", "I": "2", "l": "20"}, target="FA", expect="200"),
    "Form63": dict(units=[("S", "pick", 1), ("Ф", "type", "мВб")],
                   inputs={"B": "0,2", "S": "50"}, target="Ф", expect="1"),
    "Form64": dict(units=[("R", "pick", 0), ("v", "type", "км/с")],
                   inputs={"g": "10", "R": "6400"}, target="v", expect="8"),
    "Form65": dict(units=[("m", "pick", 0), ("E", "type", "ГДж")], inputs={"m": "1"},
                   target="E", expect="90000"),
    "Form66": dict(units=[], inputs={"ν": "500000000000000"}, target="E", expect="3,315E-19"),
}


def solve_of(dialog):
    """The dialog's hand-written solve, or the one made from its table alone (as
    tools/dialog_facts computes it): the first quantity left empty, the others 2 and 4 in turn,
    every unit box as it starts."""
    solve = HAND_WRITTEN.get(dialog["name"]) or dialog["derivedSolve"]
    if solve["expect"] is None:
        raise StepFailed(f"{dialog['name']} fails on the solve made from its table: "
                         "give it a hand-written one in tests/e2e/solves.py")
    return solve


def expect(step, actual, wanted):
    if actual != wanted:
        raise StepFailed(f"{step}: {actual!r}, not {wanted!r}")

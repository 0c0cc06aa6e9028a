"""The solves the end-to-end tests make, on Linux and under Wine alike, and the checks of
their outcome.

A solve is what is typed into or picked in which quantity's unit box ("type" a text, "pick"
the item at an index), what is typed into which quantity's field, the quantity the solve
writes and the text it writes. Quantities are named by their symbols; numbers are written
with "," and read with the locale's separator.
"""
from .desktop import StepFailed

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
    # Formulas 8, from the heat balance to Coulomb's law.
    "Form44": dict(units=[("m1", "type", "г"), ("m2", "pick", 0)],
                   inputs={"c1": "4200", "m1": "200", "t1": "80", "c2": "4200", "m2": "300",
                           "t2": "20"}, target="θ", expect="44"),
    "Form45": dict(units=[("Q1", "pick", 1), ("Q2", "type", "кДж")],
                   inputs={"Q1": "100", "Q2": "70"}, target="η", expect="30"),
    "Form46": dict(units=[("Q", "type", "кДж"), ("m", "pick", 0)],
                   inputs={"Q": "540", "q": "27000000", "m": "50"}, target="η", expect="40"),
    "Form47": dict(units=[("U", "pick", 1)], inputs={"U1": "120", "U2": "100"},
                   target="U", expect="0,22"),
    "Form48": dict(units=[("I1", "type", "мА")], inputs={"I1": "250", "I2": "0,5"},
                   target="I", expect="0,75"),
    "Form49": dict(units=[("P", "pick", 1), ("I", "pick", 1), ("R", "type", "кОм")],
                   inputs={"I": "200", "R": "1"}, target="P", expect="0,04"),
    "Form50": dict(units=[("P", "type", "кВт")], inputs={"P": "2", "R": "24,2"},
                   target="U", expect="220"),
    "Form51": dict(units=[], inputs={"ρ": "8,65", "ρ0": "17,3"}, target="φ", expect="50"),
    "Form52": dict(units=[("f", "type", "см"), ("d", "pick", 1)], inputs={"f": "-30", "d": "10"},
                   target="Γ", expect="-3"),
    "Form53": dict(units=[("F", "pick", 0), ("q1", "type", "мкКл"), ("q2", "pick", 2),
                          ("r", "pick", 1)],
                   inputs={"q1": "1", "q2": "10", "r": "3"}, target="F", expect="100"),
}


def solve_of(dialog):
    """The dialog's hand-written solve, or the one made from its table alone (as
    tools/dialog_facts computes it): the first quantity left empty, the others 2 and 4 in turn,
    every unit box as it starts."""
    solve = HAND_WRITTEN.get(dialog["name"]) or dialog["derivedSolve"]
    if solve["expect"] is None:
        raise StepFailed(f"{dialog['name']} fails on the solve made from its table: "
                         "give it a hand-written one in tests/harness/solves.py")
    return solve


def expect(step, actual, wanted):
    if actual != wanted:
        raise StepFailed(f"{step}: {actual!r}, not {wanted!r}")

// Every dialog solves each of its quantities from the others, through real key events,
// with the units picked from the lists and typed by hand; and every failure of a step
// shows its one error box and leaves the fields as they were.
#include <QTest>

#include "app/application.h"
#include "program_fixture.h"

namespace {

// A solve that fails: what is filled in, and the error box's text.
struct FailureCase {
    // The same SolveCase that drives the successful solves, so one fillIn serves both suites. The
    // rows of kFailures stop after the units and leave the target and the result out, because a
    // failed step has nothing to write; the failure test must therefore read neither of them.
    SolveCase filling;
    // The whole text the box must show, compared character by character, so the quotes and the
    // final full stop belong to it. Where a field or a unit cannot be read, the text repeats the
    // offending input as it was entered: '1.5' keeps its point, and an empty field gives a pair of
    // quotes with nothing between them.
    const char *error;
};

// A row holds its name, the form, the filled fields, the units, the field to solve and the exact
// text expected there. The target is never among the filled fields; its unit, where it has one,
// still matters because the result is converted back into it. Form13's V0 is 20 − 2·5 = 10 м/с,
// which has to read 36 in км/ч. Numbers take a decimal comma on both sides. Small results can
// switch to an exponent with a capital E: 0,0005 stays plain, 6,67E-5 does not, while typed input
// such as 1,5e8 may use a small e.
const SolveCase kSolves[] = {
    // Heat of combustion: Q = q · m.
    {"Form3 Q from q and m in кг", "Form3", {{"q", "46000000"}, {"m", "2"}}, {{"m", "кг"}}, "Q",
     "92000000"},
    {"Form3 Q from q and m in г", "Form3", {{"q", "46000000"}, {"m", "500"}}, {{"m", "г"}}, "Q",
     "23000000"},
    {"Form3 m in т", "Form3", {{"Q", "92000000"}, {"q", "46000000"}}, {{"m", "т"}}, "m", "0,002"},
    {"Form3 m in г", "Form3", {{"Q", "92000000"}, {"q", "46000000"}}, {{"m", "г"}}, "m", "2000"},
    {"Form3 q from m in г", "Form3", {{"Q", "92000000"}, {"m", "2000"}}, {{"m", "г"}}, "q",
     "46000000"},
    // Heat of fusion: Q = λ · m; the mass box lists "кг" first.
    {"Form4 λ from m in г", "Form4", {{"m", "500"}, {"Q", "167000"}}, {{"m", "г"}}, "λ", "334000"},
    {"Form4 m in г", "Form4", {{"λ", "334000"}, {"Q", "167000"}}, {{"m", "г"}}, "m", "500"},
    {"Form4 m in т", "Form4", {{"λ", "334000"}, {"Q", "167000"}}, {{"m", "т"}}, "m", "0,0005"},
    {"Form4 Q", "Form4", {{"λ", "334000"}, {"m", "2"}}, {{"m", "кг"}}, "Q", "668000"},
    // Heat of vaporization: Q = L · m; the mass box lists "г" first.
    {"Form5 Q from m in т", "Form5", {{"L", "2300000"}, {"m", "2"}}, {{"m", "т"}}, "Q",
     "4600000000"},
    {"Form5 L", "Form5", {{"m", "2"}, {"Q", "4600000"}}, {{"m", "кг"}}, "L", "2300000"},
    {"Form5 m in т", "Form5", {{"L", "2300000"}, {"Q", "4600000000"}}, {{"m", "т"}}, "m", "2"},
    // Current strength: I = q ÷ t, time in a fixed list.
    {"Form6 I from t in мин", "Form6", {{"q", "120"}, {"t", "2"}}, {{"t", "мин"}}, "I", "1"},
    {"Form6 t in ч", "Form6", {{"q", "7200"}, {"I", "1"}}, {{"t", "ч"}}, "t", "2"},
    {"Form6 q", "Form6", {{"t", "2"}, {"I", "3"}}, {{"t", "мин"}}, "q", "360"},
    // Electric voltage: U = A ÷ q; the energy box lists "Дж" last.
    {"Form7 U from A in кДж", "Form7", {{"A", "2"}, {"q", "4"}}, {{"A", "кДж"}}, "U", "500"},
    {"Form7 A in кДж", "Form7", {{"q", "500"}, {"U", "1000"}}, {{"A", "кДж"}}, "A", "500"},
    {"Form7 A in Дж", "Form7", {{"q", "500"}, {"U", "1000"}}, {{"A", "Дж"}}, "A", "500000"},
    {"Form7 q from A in МДж", "Form7", {{"A", "1"}, {"U", "1000"}}, {{"A", "МДж"}}, "q", "1000"},
    // Ohm's law: I = U ÷ R.
    {"Form8 I", "Form8", {{"U", "220"}, {"R", "2"}}, {{"U", "В"}, {"R", "кОм"}}, "I", "0,11"},
    {"Form8 R in кОм", "Form8", {{"U", "12"}, {"I", "3"}}, {{"U", "кВ"}, {"R", "кОм"}}, "R", "4"},
    {"Form8 U in кВ", "Form8", {{"R", "4"}, {"I", "3"}}, {{"U", "кВ"}, {"R", "кОм"}}, "U", "12"},
    // Conductor resistance: R = ρ · L ÷ S.
    {"Form9 R from L in см", "Form9", {{"ρ", "2"}, {"L", "300"}, {"S", "6"}},
     {{"L", "см"}, {"S", "мм^2"}}, "R", "1"},
    {"Form9 L in дм from S in см2", "Form9", {{"ρ", "2"}, {"S", "1"}, {"R", "4"}},
     {{"L", "дм"}, {"S", "см^2"}}, "L", "2000"},
    {"Form9 S in мм2", "Form9", {{"ρ", "2"}, {"L", "3"}, {"R", "1"}}, {{"L", "м"}, {"S", "мм^2"}},
     "S", "6"},
    {"Form9 S in см2", "Form9", {{"ρ", "2"}, {"L", "3"}, {"R", "1"}}, {{"L", "м"}, {"S", "см^2"}},
     "S", "0,06"},
    {"Form9 S in м2", "Form9", {{"ρ", "2"}, {"L", "3"}, {"R", "1"}}, {{"L", "м"}, {"S", "м^2"}},
     "S", "6E-6"},
    {"Form9 ρ from L in км", "Form9", {{"L", "2"}, {"S", "2"}, {"R", "17"}},
     {{"L", "км"}, {"S", "мм^2"}}, "ρ", "0,017"},
    // Electric power: P = A ÷ t.
    {"Form10 P", "Form10", {{"A", "2"}, {"t", "10"}}, {{"A", "кДж"}, {"t", "сек"}}, "P", "200"},
    {"Form10 A in кДж", "Form10", {{"t", "2"}, {"P", "100"}}, {{"A", "кДж"}, {"t", "мин"}}, "A",
     "12"},
    {"Form10 t in мин", "Form10", {{"A", "6"}, {"P", "50"}}, {{"A", "кДж"}, {"t", "мин"}}, "t",
     "2"},
    // Work of electric current: A = U · I · t.
    {"Form11 A", "Form11", {{"U", "5"}, {"I", "2"}, {"t", "30"}},
     {{"U", "В"}, {"I", "А"}, {"t", "сек"}}, "A", "300"},
    {"Form11 A from t in мин", "Form11", {{"U", "5"}, {"I", "2"}, {"t", "1"}},
     {{"U", "В"}, {"I", "А"}, {"t", "мин"}}, "A", "600"},
    {"Form11 U", "Form11", {{"I", "2"}, {"t", "1"}, {"A", "600"}},
     {{"U", "В"}, {"I", "А"}, {"t", "мин"}}, "U", "5"},
    {"Form11 I in кА", "Form11", {{"U", "5"}, {"t", "1"}, {"A", "600"}},
     {{"U", "В"}, {"I", "кА"}, {"t", "мин"}}, "I", "0,002"},
    {"Form11 t in мин", "Form11", {{"U", "5"}, {"I", "2"}, {"A", "600"}},
     {{"U", "В"}, {"I", "А"}, {"t", "мин"}}, "t", "1"},
    // The Joule–Lenz law: Q = I² · R · t.
    {"Form12 Q", "Form12", {{"I", "2"}, {"R", "4"}, {"t", "25"}},
     {{"I", "А"}, {"R", "Ом"}, {"t", "сек"}}, "Q", "400"},
    {"Form12 I by the square root", "Form12", {{"R", "4"}, {"t", "25"}, {"Q", "400"}},
     {{"I", "А"}, {"R", "Ом"}, {"t", "сек"}}, "I", "2"},
    {"Form12 I in кА", "Form12", {{"R", "4"}, {"t", "25"}, {"Q", "400"}},
     {{"I", "кА"}, {"R", "Ом"}, {"t", "сек"}}, "I", "0,002"},
    {"Form12 R", "Form12", {{"I", "2"}, {"t", "25"}, {"Q", "400"}},
     {{"I", "А"}, {"R", "Ом"}, {"t", "сек"}}, "R", "4"},
    {"Form12 t", "Form12", {{"I", "2"}, {"R", "4"}, {"Q", "400"}},
     {{"I", "А"}, {"R", "Ом"}, {"t", "сек"}}, "t", "25"},
    // Heat taken in while heating: Q = c·m·(t₂ − t₁), water heated from 20 to 100 °С and
    // cooled, copper heated.
    {"Form17 Q in кДж", "Form17", {{"c", "4200"}, {"m", "2"}, {"t1", "20"}, {"t2", "100"}},
     {{"Q", "кДж"}, {"m", "кг"}}, "Q", "672"},
    {"Form17 c from m in г", "Form17", {{"Q", "7600"}, {"m", "200"}, {"t1", "20"}, {"t2", "120"}},
     {{"Q", "Дж"}, {"m", "г"}}, "c", "380"},
    {"Form17 m in г from Q in кДж", "Form17",
     {{"Q", "168"}, {"c", "4200"}, {"t1", "20"}, {"t2", "60"}}, {{"Q", "кДж"}, {"m", "г"}}, "m",
     "1000"},
    {"Form17 m in т", "Form17", {{"Q", "84"}, {"c", "4200"}, {"t1", "0"}, {"t2", "10"}},
     {{"Q", "МДж"}, {"m", "т"}}, "m", "2"},
    {"Form17 t1 from m in г", "Form17",
     {{"Q", "84000"}, {"c", "4200"}, {"m", "500"}, {"t2", "100"}},
     {{"Q", "Дж"}, {"m", "г"}}, "t1", "60"},
    {"Form17 t2 from Q in МДж", "Form17", {{"Q", "1,68"}, {"c", "4200"}, {"m", "5"}, {"t1", "20"}},
     {{"Q", "МДж"}, {"m", "кг"}}, "t2", "100"},
    {"Form17 t2 of water giving off heat", "Form17",
     {{"Q", "-336"}, {"c", "4200"}, {"m", "2"}, {"t1", "60"}}, {{"Q", "кДж"}, {"m", "кг"}}, "t2",
     "20"},
    // Acceleration: a = (V − V0) ÷ t, each speed with its own row's box.
    {"Form13 a from V in кмч", "Form13", {{"V", "72"}, {"V0", "0"}, {"t", "10"}},
     {{"V", "км/ч"}, {"V0", "м/с"}, {"t", "с"}}, "a", "2"},
    {"Form13 V", "Form13", {{"a", "2"}, {"V0", "10"}, {"t", "5"}},
     {{"V", "м/с"}, {"V0", "м/с"}, {"t", "с"}}, "V", "20"},
    {"Form13 V0 in кмч", "Form13", {{"a", "2"}, {"V", "20"}, {"t", "5"}},
     {{"V", "м/с"}, {"V0", "км/ч"}, {"t", "с"}}, "V0", "36"},
    {"Form13 V0 in мс from V in кмч", "Form13", {{"a", "2"}, {"V", "72"}, {"t", "5"}},
     {{"V", "км/ч"}, {"V0", "м/с"}, {"t", "с"}}, "V0", "10"},
    {"Form13 t", "Form13", {{"a", "2"}, {"V", "20"}, {"V0", "10"}},
     {{"V", "м/с"}, {"V0", "м/с"}, {"t", "с"}}, "t", "5"},
    {"Form13 t in мин", "Form13", {{"a", "2"}, {"V", "260"}, {"V0", "20"}},
     {{"V", "м/с"}, {"V0", "м/с"}, {"t", "мин"}}, "t", "2"},
    // Newton's second law: a = F ÷ m; the kilonewton is "КН".
    {"Form14 a", "Form14", {{"F", "2"}, {"m", "500"}}, {{"F", "КН"}, {"m", "кг"}}, "a", "4"},
    {"Form14 F in КН", "Form14", {{"a", "4"}, {"m", "500"}}, {{"F", "КН"}, {"m", "кг"}}, "F", "2"},
    {"Form14 m", "Form14", {{"a", "4"}, {"F", "2"}}, {{"F", "КН"}, {"m", "кг"}}, "m", "500"},
    // Centripetal acceleration: a = v² ÷ r.
    {"Form15 a from v in кмч", "Form15", {{"v", "36"}, {"r", "50"}}, {{"v", "км/ч"}, {"r", "м"}},
     "a", "2"},
    {"Form15 v in кмч by the square root", "Form15", {{"a", "2"}, {"r", "50"}},
     {{"v", "км/ч"}, {"r", "м"}}, "v", "36"},
    {"Form15 r in дм", "Form15", {{"a", "2"}, {"v", "10"}}, {{"v", "м/с"}, {"r", "дм"}}, "r",
     "500"},
    // Momentum: p = m · V, in кг·м/с.
    {"Form16 p", "Form16", {{"V", "36"}, {"m", "500"}}, {{"V", "км/ч"}, {"m", "г"}}, "p", "5"},
    {"Form16 V", "Form16", {{"p", "5"}, {"m", "500"}}, {{"V", "м/с"}, {"m", "г"}}, "V", "10"},
    {"Form16 m in г", "Form16", {{"p", "5"}, {"V", "10"}}, {{"V", "м/с"}, {"m", "г"}}, "m", "500"},
    // Uniform straight-line motion: s = v·t; a car at 72 км/ч for 10 мин, a train's 120 км in
    // 2 ч, thunder heard 3 с after the flash, sunlight crossing 1,5·10⁸ км.
    {"Form24 s in км from v in кмч and t in мин", "Form24", {{"v", "72"}, {"t", "10"}},
     {{"s", "км"}, {"v", "км/ч"}, {"t", "мин"}}, "s", "12"},
    {"Form24 s of sound", "Form24", {{"v", "340"}, {"t", "3"}},
     {{"s", "м"}, {"v", "м/с"}, {"t", "с"}}, "s", "1020"},
    {"Form24 v in кмч from s in км and t in ч", "Form24", {{"s", "120"}, {"t", "2"}},
     {{"s", "км"}, {"v", "км/ч"}, {"t", "ч"}}, "v", "60"},
    {"Form24 v from s in км and t in мин", "Form24", {{"s", "3"}, {"t", "10"}},
     {{"s", "км"}, {"v", "м/с"}, {"t", "мин"}}, "v", "5"},
    {"Form24 t in ч from v in кмч", "Form24", {{"s", "45"}, {"v", "90"}},
     {{"s", "км"}, {"v", "км/ч"}, {"t", "ч"}}, "t", "0,5"},
    {"Form24 t in мин from v in кмч", "Form24", {{"s", "45"}, {"v", "90"}},
     {{"s", "км"}, {"v", "км/ч"}, {"t", "мин"}}, "t", "30"},
    {"Form24 t of sunlight", "Form24", {{"s", "1,5e8"}, {"v", "3e8"}},
     {{"s", "км"}, {"v", "м/с"}, {"t", "с"}}, "t", "500"},
    // Speed in uniformly accelerated motion: v = v₀ + a·t; a cyclist down a slope, a car
    // starting and braking, a train braking, each speed with its own row's box.
    {"Form25 v of a cyclist down a slope", "Form25", {{"v0", "4"}, {"a", "0,3"}, {"t", "20"}},
     {{"v", "м/с"}, {"v0", "м/с"}, {"t", "с"}}, "v", "10"},
    {"Form25 v in кмч of a car from rest", "Form25", {{"v0", "0"}, {"a", "2"}, {"t", "10"}},
     {{"v", "км/ч"}, {"v0", "м/с"}, {"t", "с"}}, "v", "72"},
    {"Form25 v0 in кмч of a train braking", "Form25", {{"v", "36"}, {"a", "-0,5"}, {"t", "10"}},
     {{"v", "км/ч"}, {"v0", "км/ч"}, {"t", "с"}}, "v0", "54"},
    {"Form25 a of a car braking from v0 in кмч", "Form25", {{"v", "0"}, {"v0", "72"}, {"t", "4"}},
     {{"v", "м/с"}, {"v0", "км/ч"}, {"t", "с"}}, "a", "-5"},
    {"Form25 a from t in мин", "Form25", {{"v", "20"}, {"v0", "8"}, {"t", "1"}},
     {{"v", "м/с"}, {"v0", "м/с"}, {"t", "мин"}}, "a", "0,2"},
    {"Form25 t of a car reaching v in кмч", "Form25", {{"v", "54"}, {"v0", "0"}, {"a", "0,5"}},
     {{"v", "км/ч"}, {"v0", "м/с"}, {"t", "с"}}, "t", "30"},
    {"Form25 t in мин", "Form25", {{"v", "54"}, {"v0", "0"}, {"a", "0,5"}},
     {{"v", "км/ч"}, {"v0", "м/с"}, {"t", "мин"}}, "t", "0,5"},
    {"Form25 t of a car braking to a stop", "Form25", {{"v", "0"}, {"v0", "72"}, {"a", "-5"}},
     {{"v", "м/с"}, {"v0", "км/ч"}, {"t", "с"}}, "t", "4"},
    // Displacement in uniformly accelerated motion: s = v₀·t + a·t²/2; the time is the
    // smallest t ≥ 0, and t = s/v₀ where a = 0.
    {"Form26 s", "Form26", {{"v0", "5"}, {"a", "2"}, {"t", "4"}},
     {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}, "s", "36"},
    {"Form26 s in км from v0 in кмч and t in мин", "Form26",
     {{"v0", "72"}, {"a", "0,5"}, {"t", "1"}},
     {{"s", "км"}, {"v0", "км/ч"}, {"t", "мин"}}, "s", "2,1"},
    {"Form26 v0", "Form26", {{"s", "36"}, {"a", "2"}, {"t", "4"}},
     {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}, "v0", "5"},
    {"Form26 v0 in кмч from s in км", "Form26", {{"s", "2,1"}, {"a", "0,5"}, {"t", "1"}},
     {{"s", "км"}, {"v0", "км/ч"}, {"t", "мин"}}, "v0", "72"},
    {"Form26 a", "Form26", {{"s", "36"}, {"v0", "5"}, {"t", "4"}},
     {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}, "a", "2"},
    {"Form26 a of braking", "Form26", {{"s", "40"}, {"v0", "20"}, {"t", "4"}},
     {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}, "a", "-5"},
    {"Form26 t by the quadratic", "Form26", {{"s", "36"}, {"v0", "5"}, {"a", "2"}},
     {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}, "t", "4"},
    {"Form26 t from rest", "Form26", {{"s", "100"}, {"v0", "0"}, {"a", "2"}},
     {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}, "t", "10"},
    {"Form26 t of braking, the first time there", "Form26",
     {{"s", "16"}, {"v0", "10"}, {"a", "-2"}},
     {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}, "t", "2"},
    {"Form26 t in мин from s in км and v0 in кмч", "Form26",
     {{"s", "2,1"}, {"v0", "72"}, {"a", "0,5"}},
     {{"s", "км"}, {"v0", "км/ч"}, {"t", "мин"}}, "t", "1"},
    {"Form26 t by the other root, backwards first", "Form26",
     {{"s", "-16"}, {"v0", "-10"}, {"a", "2"}},
     {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}, "t", "2"},
    {"Form26 t of uniform motion", "Form26", {{"s", "100"}, {"v0", "5"}, {"a", "0"}},
     {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}, "t", "20"},
    // The law of universal gravitation: F = G·m₁·m₂/r², G = 6,67·10⁻¹¹ Н·м²/кг²; two ships of
    // 50 000 т a kilometre apart, two bodies of a tonne a metre apart.
    {"Form27 F between ships in т at 1 км", "Form27",
     {{"m1", "50000"}, {"m2", "50000"}, {"r", "1"}},
     {{"m1", "т"}, {"m2", "т"}, {"r", "км"}}, "F", "0,16675"},
    {"Form27 F of bodies in кг at 1 м", "Form27", {{"m1", "1000"}, {"m2", "1000"}, {"r", "1"}},
     {{"m1", "кг"}, {"m2", "кг"}, {"r", "м"}}, "F", "6,67E-5"},
    {"Form27 m1 in т", "Form27", {{"F", "0,16675"}, {"m2", "50000"}, {"r", "1"}},
     {{"m1", "т"}, {"m2", "т"}, {"r", "км"}}, "m1", "50000"},
    {"Form27 m2 in г", "Form27", {{"F", "6,67e-5"}, {"m1", "1"}, {"r", "1"}},
     {{"m1", "т"}, {"m2", "г"}, {"r", "м"}}, "m2", "1000000"},
    {"Form27 r", "Form27", {{"F", "6,67e-5"}, {"m1", "1000"}, {"m2", "1000"}},
     {{"m1", "кг"}, {"m2", "кг"}, {"r", "м"}}, "r", "1"},
    {"Form27 r in км", "Form27", {{"F", "0,16675"}, {"m1", "50000"}, {"m2", "50000"}},
     {{"m1", "т"}, {"m2", "т"}, {"r", "км"}}, "r", "1"},
    // Gravity: F = m·g with g as the book gives it; a body of 5 кг, an apple of 200 г, an
    // elephant of 4 т, a tonne on the Moon.
    {"Form28 F of 5 кг", "Form28", {{"m", "5"}, {"g", "9,8"}}, {{"m", "кг"}}, "F", "49"},
    {"Form28 F from m in г", "Form28", {{"m", "200"}, {"g", "10"}}, {{"m", "г"}}, "F", "2"},
    {"Form28 F from m in т", "Form28", {{"m", "4"}, {"g", "10"}}, {{"m", "т"}}, "F", "40000"},
    {"Form28 m", "Form28", {{"F", "49"}, {"g", "9,8"}}, {{"m", "кг"}}, "m", "5"},
    {"Form28 m in г", "Form28", {{"F", "2"}, {"g", "10"}}, {{"m", "г"}}, "m", "200"},
    {"Form28 g on the Moon from m in т", "Form28", {{"F", "1620"}, {"m", "1"}}, {{"m", "т"}}, "g",
     "1,62"},
    {"Form28 g from m in г", "Form28", {{"F", "4,9"}, {"m", "500"}}, {{"m", "г"}}, "g", "9,8"},
    // Kinetic energy: Eк = m·v²/2; a car of 1 т at 72 км/ч, a bullet of 9 г at 800 м/с, a
    // body of 2 кг at 10 м/с; the speed the non-negative root.
    {"Form29 Ek in кДж of a car", "Form29", {{"m", "1"}, {"v", "72"}},
     {{"Ek", "кДж"}, {"m", "т"}, {"v", "км/ч"}}, "Ek", "200"},
    {"Form29 Ek of a bullet from m in г", "Form29", {{"m", "9"}, {"v", "800"}},
     {{"Ek", "Дж"}, {"m", "г"}, {"v", "м/с"}}, "Ek", "2880"},
    {"Form29 m", "Form29", {{"Ek", "100"}, {"v", "10"}}, {{"Ek", "Дж"}, {"m", "кг"}, {"v", "м/с"}},
     "m", "2"},
    {"Form29 m in т from Ek in кДж and v in кмч", "Form29", {{"Ek", "200"}, {"v", "72"}},
     {{"Ek", "кДж"}, {"m", "т"}, {"v", "км/ч"}}, "m", "1"},
    {"Form29 v of a bullet by the root", "Form29", {{"Ek", "2880"}, {"m", "9"}},
     {{"Ek", "Дж"}, {"m", "г"}, {"v", "м/с"}}, "v", "800"},
    {"Form29 v in кмч from Ek in кДж and m in т", "Form29", {{"Ek", "200"}, {"m", "1"}},
     {{"Ek", "кДж"}, {"m", "т"}, {"v", "км/ч"}}, "v", "72"},
};

// The numerator decides the message of a failed division: 5 over 0 is a division by zero, 0 over 0
// an invalid operation, and so is the root of a negative number, as for Form12's −400 ÷ (4·25) =
// −4. Overflow rows depend on the unit factor: 1e300 is a valid double, but 1e300 ГВ is 1e309 В,
// above the largest double of about 1,8e308. Rows with a bad text beside a huge value pin the
// order of reading and converting, since only the first failure is reported. Empty unit braces
// mean that the failure does not hang on a unit.
const FailureCase kFailures[] = {
    {{"Form3 only Q filled reads the empty q", "Form3", {{"Q", "5"}}, {{"m", "кг"}}},
     "'' is not a valid floating point value."},
    {{"Form3 m from q of 0", "Form3", {{"Q", "100"}, {"q", "0"}}, {{"m", "кг"}}},
     "Floating point division by zero."},
    {{"Form3 m from 0 over 0", "Form3", {{"Q", "0"}, {"q", "0"}}, {{"m", "кг"}}},
     "Invalid floating point operation."},
    {{"Form3 q over a mass of 0", "Form3", {{"Q", "5"}, {"m", "0"}}, {{"m", "г"}}},
     "Floating point division by zero."},
    {{"Form3 letters in q", "Form3", {{"q", "abc"}, {"m", "2"}}, {{"m", "кг"}}},
     "'abc' is not a valid floating point value."},
    {{"Form3 a point where the separator is a comma", "Form3", {{"q", "1.5"}, {"m", "2"}},
     {{"m", "кг"}}}, "'1.5' is not a valid floating point value."},
    {{"Form3 a product beyond the doubles", "Form3", {{"q", "1e300"}, {"m", "1e300"}},
     {{"m", "кг"}}}, "Floating point overflow."},
    {{"Form3 a unit that names none", "Form3", {{"q", "1"}, {"m", "2"}}, {{"m", "Кг"}}},
     "'Кг' is not a valid unit."},
    // Two bad fields: the first one read is reported.
    {{"Form4 step 1 reads m first", "Form4", {{"m", "x"}, {"Q", "y"}}, {}},
     "'x' is not a valid floating point value."},
    {{"Form4 step 2 reads λ first", "Form4", {{"λ", "x"}, {"Q", "y"}}, {}},
     "'x' is not a valid floating point value."},
    {{"Form5 step 3 reads L first", "Form5", {{"L", "x"}, {"m", "y"}}, {}},
     "'x' is not a valid floating point value."},
    {{"Form5 only Q filled reads the empty m", "Form5", {{"Q", "5"}}, {}},
     "'' is not a valid floating point value."},
    {{"Form4 λ over a mass of 0", "Form4", {{"m", "0"}, {"Q", "5"}}, {}},
     "Floating point division by zero."},
    {{"Form4 λ from 0 over 0", "Form4", {{"m", "0"}, {"Q", "0"}}, {}},
     "Invalid floating point operation."},
    {{"Form5 m over an L of 0", "Form5", {{"L", "0"}, {"Q", "5"}}, {}},
     "Floating point division by zero."},
    {{"Form5 m from 0 over 0", "Form5", {{"L", "0"}, {"Q", "0"}}, {}},
     "Invalid floating point operation."},
    // Form6 and Form7 parse both fields before converting; Form8 converts each at once.
    {{"Form6 q parses I before converting t", "Form6", {{"t", "1e306"}, {"I", "x"}}, {{"t", "ч"}}},
     "'x' is not a valid floating point value."},
    {{"Form7 U parses q before converting A", "Form7", {{"A", "1e300"}, {"q", "x"}},
     {{"A", "ГДж"}}}, "'x' is not a valid floating point value."},
    {{"Form8 I converts U before parsing R", "Form8", {{"U", "1e300"}, {"R", "x"}}, {{"U", "ГВ"}}},
     "Floating point overflow."},
    {{"Form8 U converts R before parsing I", "Form8", {{"R", "1e300"}, {"I", "x"}}, {{"R", "ГОм"}}},
     "Floating point overflow."},
    {{"Form6 t over an I of 0", "Form6", {{"q", "5"}, {"I", "0"}}, {{"t", "с"}}},
     "Floating point division by zero."},
    {{"Form6 t from 0 over 0", "Form6", {{"q", "0"}, {"I", "0"}}, {{"t", "с"}}},
     "Invalid floating point operation."},
    {{"Form6 I over a time of 0", "Form6", {{"q", "5"}, {"t", "0"}}, {{"t", "с"}}},
     "Floating point division by zero."},
    {{"Form7 q over a U of 0", "Form7", {{"A", "5"}, {"U", "0"}}, {{"A", "Дж"}}},
     "Floating point division by zero."},
    {{"Form7 U from 0 over 0", "Form7", {{"A", "0"}, {"q", "0"}}, {{"A", "Дж"}}},
     "Invalid floating point operation."},
    {{"Form8 R over an I of 0", "Form8", {{"U", "5"}, {"I", "0"}}, {}},
     "Floating point division by zero."},
    {{"Form8 I over an R of 0", "Form8", {{"U", "5"}, {"R", "0"}}, {}},
     "Floating point division by zero."},
    {{"Form8 I from 0 over 0", "Form8", {{"U", "0"}, {"R", "0"}}, {}},
     "Invalid floating point operation."},
    {{"Form7 a typed text naming no energy unit", "Form7", {{"A", "2"}, {"q", "4"}},
     {{"A", "мДж"}}}, "'мДж' is not a valid unit."},
    {{"Form8 a typed text naming no voltage unit", "Form8", {{"U", "2"}, {"R", "4"}},
     {{"U", "мВ"}, {"R", "Ом"}}}, "'мВ' is not a valid unit."},
    // Form9 converts L and S as soon as they are parsed in steps 1 to 3, but only after
    // parsing all three inputs in step 4.
    {{"Form9 step 1 overflows S before reading the empty R", "Form9", {{"L", "1"}, {"S", "1e300"}},
     {{"L", "м"}, {"S", "км^2"}}}, "Floating point overflow."},
    {{"Form9 step 2 overflows S before reading a bad R", "Form9",
     {{"ρ", "1"}, {"S", "1e300"}, {"R", "x"}}, {{"L", "м"}, {"S", "км^2"}}},
     "Floating point overflow."},
    {{"Form9 step 3 overflows L before reading a bad R", "Form9",
     {{"ρ", "1"}, {"L", "1e306"}, {"R", "x"}}, {{"L", "км"}, {"S", "мм^2"}}},
     "Floating point overflow."},
    {{"Form9 step 4 reports a bad ρ before the overflow", "Form9",
     {{"ρ", "x"}, {"L", "1"}, {"S", "1e300"}}, {{"L", "м"}, {"S", "км^2"}}},
     "'x' is not a valid floating point value."},
    {{"Form9 step 4 overflows S after parsing", "Form9", {{"ρ", "1"}, {"L", "1"}, {"S", "1e300"}},
     {{"L", "м"}, {"S", "км^2"}}}, "Floating point overflow."},
    {{"Form9 ρ over an L of 0", "Form9", {{"L", "0"}, {"S", "1"}, {"R", "1"}},
     {{"L", "м"}, {"S", "мм^2"}}}, "Floating point division by zero."},
    {{"Form9 L over a ρ of 0", "Form9", {{"ρ", "0"}, {"S", "1"}, {"R", "1"}},
     {{"L", "м"}, {"S", "мм^2"}}}, "Floating point division by zero."},
    {{"Form9 S over an R of 0", "Form9", {{"ρ", "1"}, {"L", "1"}, {"R", "0"}},
     {{"L", "м"}, {"S", "мм^2"}}}, "Floating point division by zero."},
    {{"Form9 R over an S of 0", "Form9", {{"ρ", "1"}, {"L", "1"}, {"S", "0"}},
     {{"L", "м"}, {"S", "мм^2"}}}, "Floating point division by zero."},
    {{"Form9 R from 0 over 0", "Form9", {{"ρ", "0"}, {"L", "1"}, {"S", "0"}},
     {{"L", "м"}, {"S", "мм^2"}}}, "Invalid floating point operation."},
    // Form10 to Form16 convert each value as soon as it is parsed.
    {{"Form10 t overflows A before reading the empty P", "Form10", {{"A", "1e300"}},
     {{"A", "ГДж"}, {"t", "сек"}}}, "Floating point overflow."},
    {{"Form10 t over a P of 0", "Form10", {{"A", "6"}, {"P", "0"}}, {{"A", "кДж"}, {"t", "мин"}}},
     "Floating point division by zero."},
    {{"Form10 t from 0 over 0", "Form10", {{"A", "0"}, {"P", "0"}}, {{"A", "кДж"}, {"t", "мин"}}},
     "Invalid floating point operation."},
    {{"Form10 P over a time of 0", "Form10", {{"A", "6"}, {"t", "0"}},
     {{"A", "кДж"}, {"t", "мин"}}}, "Floating point division by zero."},
    {{"Form11 U over an I of 0", "Form11", {{"I", "0"}, {"t", "1"}, {"A", "5"}},
     {{"U", "В"}, {"I", "А"}, {"t", "сек"}}}, "Floating point division by zero."},
    {{"Form11 I from 0 over 0", "Form11", {{"U", "1"}, {"t", "0"}, {"A", "0"}},
     {{"U", "В"}, {"I", "А"}, {"t", "сек"}}}, "Invalid floating point operation."},
    {{"Form11 t over a U of 0", "Form11", {{"U", "0"}, {"I", "1"}, {"A", "5"}},
     {{"U", "В"}, {"I", "А"}, {"t", "сек"}}}, "Floating point division by zero."},
    {{"Form11 U overflows I before reading the empty A", "Form11", {{"I", "1e300"}, {"t", "1"}},
     {{"U", "В"}, {"I", "ГА"}, {"t", "сек"}}}, "Floating point overflow."},
    {{"Form12 I from a negative quotient", "Form12", {{"R", "4"}, {"t", "25"}, {"Q", "-400"}},
     {{"I", "А"}, {"R", "Ом"}, {"t", "сек"}}}, "Invalid floating point operation."},
    {{"Form12 I over an R of 0", "Form12", {{"R", "0"}, {"t", "25"}, {"Q", "400"}},
     {{"I", "А"}, {"R", "Ом"}, {"t", "сек"}}}, "Floating point division by zero."},
    {{"Form12 R over an I of 0", "Form12", {{"I", "0"}, {"t", "25"}, {"Q", "400"}},
     {{"I", "А"}, {"R", "Ом"}, {"t", "сек"}}}, "Floating point division by zero."},
    {{"Form12 t from 0 over 0", "Form12", {{"I", "2"}, {"R", "0"}, {"Q", "0"}},
     {{"I", "А"}, {"R", "Ом"}, {"t", "сек"}}}, "Invalid floating point operation."},
    {{"Form13 a over a time of 0", "Form13", {{"V", "20"}, {"V0", "10"}, {"t", "0"}},
     {{"V", "м/с"}, {"V0", "м/с"}, {"t", "с"}}}, "Floating point division by zero."},
    {{"Form13 t over an a of 0", "Form13", {{"a", "0"}, {"V", "20"}, {"V0", "10"}},
     {{"V", "м/с"}, {"V0", "м/с"}, {"t", "с"}}}, "Floating point division by zero."},
    {{"Form13 t from 0 over 0", "Form13", {{"a", "0"}, {"V", "10"}, {"V0", "10"}},
     {{"V", "м/с"}, {"V0", "м/с"}, {"t", "с"}}}, "Invalid floating point operation."},
    {{"Form14 a over a mass of 0", "Form14", {{"F", "2"}, {"m", "0"}}, {{"F", "Н"}, {"m", "кг"}}},
     "Floating point division by zero."},
    {{"Form14 m over an a of 0", "Form14", {{"a", "0"}, {"F", "2"}}, {{"F", "Н"}, {"m", "кг"}}},
     "Floating point division by zero."},
    {{"Form14 a small к names no force unit", "Form14", {{"F", "2"}, {"m", "1"}},
     {{"F", "кН"}, {"m", "кг"}}}, "'кН' is not a valid unit."},
    {{"Form15 v from a negative product", "Form15", {{"a", "-2"}, {"r", "50"}},
     {{"v", "м/с"}, {"r", "м"}}}, "Invalid floating point operation."},
    {{"Form15 a over a radius of 0", "Form15", {{"v", "10"}, {"r", "0"}},
     {{"v", "м/с"}, {"r", "м"}}}, "Floating point division by zero."},
    {{"Form15 r over an a of 0", "Form15", {{"a", "0"}, {"v", "10"}}, {{"v", "м/с"}, {"r", "м"}}},
     "Floating point division by zero."},
    {{"Form16 V over a mass of 0", "Form16", {{"p", "5"}, {"m", "0"}}, {{"V", "м/с"}, {"m", "г"}}},
     "Floating point division by zero."},
    {{"Form16 m over a V of 0", "Form16", {{"p", "5"}, {"V", "0"}}, {{"V", "м/с"}, {"m", "г"}}},
     "Floating point division by zero."},
    // Form17 divides by c·m or by t₂ − t₁.
    {{"Form17 c where t2 is t1", "Form17", {{"Q", "1000"}, {"m", "1"}, {"t1", "20"}, {"t2", "20"}},
      {{"Q", "Дж"}, {"m", "кг"}}}, "Floating point division by zero."},
    {{"Form17 c from no heat and t2 of t1", "Form17",
      {{"Q", "0"}, {"m", "1"}, {"t1", "20"}, {"t2", "20"}},
      {{"Q", "Дж"}, {"m", "кг"}}}, "Invalid floating point operation."},
    {{"Form17 m where t2 is t1", "Form17",
      {{"Q", "1000"}, {"c", "4200"}, {"t1", "20"}, {"t2", "20"}},
      {{"Q", "Дж"}, {"m", "кг"}}}, "Floating point division by zero."},
    {{"Form17 c over a mass of 0", "Form17",
      {{"Q", "1000"}, {"m", "0"}, {"t1", "20"}, {"t2", "30"}},
      {{"Q", "Дж"}, {"m", "кг"}}}, "Floating point division by zero."},
    {{"Form17 t1 over a c of 0", "Form17", {{"Q", "1000"}, {"c", "0"}, {"m", "1"}, {"t2", "30"}},
      {{"Q", "Дж"}, {"m", "кг"}}}, "Floating point division by zero."},
    {{"Form17 t2 from no heat and a mass of 0", "Form17",
      {{"Q", "0"}, {"c", "4200"}, {"m", "0"}, {"t1", "30"}},
      {{"Q", "Дж"}, {"m", "кг"}}}, "Invalid floating point operation."},
    {{"Form17 letters in t1", "Form17", {{"c", "4200"}, {"m", "2"}, {"t1", "x"}, {"t2", "100"}},
      {{"Q", "Дж"}, {"m", "кг"}}}, "'x' is not a valid floating point value."},
    // Form24 divides by the time or the speed.
    {{"Form24 v over a time of 0", "Form24", {{"s", "100"}, {"t", "0"}},
      {{"s", "м"}, {"v", "м/с"}, {"t", "с"}}}, "Floating point division by zero."},
    {{"Form24 t over a speed of 0", "Form24", {{"s", "100"}, {"v", "0"}},
      {{"s", "м"}, {"v", "м/с"}, {"t", "с"}}}, "Floating point division by zero."},
    {{"Form24 t from 0 over 0", "Form24", {{"s", "0"}, {"v", "0"}},
      {{"s", "м"}, {"v", "км/ч"}, {"t", "мин"}}}, "Invalid floating point operation."},
    // Form25 divides the change of speed by the time or by a.
    {{"Form25 a over a time of 0", "Form25", {{"v", "10"}, {"v0", "2"}, {"t", "0"}},
      {{"v", "м/с"}, {"v0", "м/с"}, {"t", "с"}}}, "Floating point division by zero."},
    {{"Form25 a from no change over a time of 0", "Form25", {{"v", "5"}, {"v0", "5"}, {"t", "0"}},
      {{"v", "м/с"}, {"v0", "м/с"}, {"t", "с"}}}, "Invalid floating point operation."},
    {{"Form25 t over an a of 0", "Form25", {{"v", "10"}, {"v0", "2"}, {"a", "0"}},
      {{"v", "м/с"}, {"v0", "м/с"}, {"t", "с"}}}, "Floating point division by zero."},
    {{"Form25 t from no change and an a of 0", "Form25", {{"v", "36"}, {"v0", "10"}, {"a", "0"}},
      {{"v", "км/ч"}, {"v0", "м/с"}, {"t", "с"}}}, "Invalid floating point operation."},
    // Form26's time: no t ≥ 0, or t = s/v₀ where a = 0 with its own failures.
    {{"Form26 t where braking stops short of s", "Form26", {{"s", "30"}, {"v0", "10"}, {"a", "-2"}},
      {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}}, "Invalid floating point operation."},
    {{"Form26 t where s lies behind", "Form26", {{"s", "-16"}, {"v0", "10"}, {"a", "2"}},
      {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}}, "Invalid floating point operation."},
    {{"Form26 t of a body at rest", "Form26", {{"s", "5"}, {"v0", "0"}, {"a", "0"}},
      {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}}, "Floating point division by zero."},
    {{"Form26 t of a body at rest where it stands", "Form26", {{"s", "0"}, {"v0", "0"}, {"a", "0"}},
      {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}}, "Invalid floating point operation."},
    {{"Form26 t of uniform motion away from s", "Form26", {{"s", "-10"}, {"v0", "5"}, {"a", "0"}},
      {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}}, "Invalid floating point operation."},
    {{"Form26 v0 over a time of 0", "Form26", {{"s", "36"}, {"a", "2"}, {"t", "0"}},
      {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}}, "Floating point division by zero."},
    {{"Form26 a from 0 over a time of 0", "Form26", {{"s", "0"}, {"v0", "5"}, {"t", "0"}},
      {{"s", "м"}, {"v0", "м/с"}, {"t", "с"}}}, "Invalid floating point operation."},
    // Form27 divides by r², by the other mass or by F, and takes a square root.
    {{"Form27 F at a distance of 0", "Form27", {{"m1", "1"}, {"m2", "1"}, {"r", "0"}},
      {{"m1", "кг"}, {"m2", "кг"}, {"r", "м"}}}, "Floating point division by zero."},
    {{"Form27 m1 over an m2 of 0", "Form27", {{"F", "1"}, {"m2", "0"}, {"r", "1"}},
      {{"m1", "кг"}, {"m2", "кг"}, {"r", "м"}}}, "Floating point division by zero."},
    {{"Form27 m2 from no force and an m1 of 0", "Form27", {{"F", "0"}, {"m1", "0"}, {"r", "1"}},
      {{"m1", "кг"}, {"m2", "кг"}, {"r", "м"}}}, "Invalid floating point operation."},
    {{"Form27 r over a force of 0", "Form27", {{"F", "0"}, {"m1", "1"}, {"m2", "1"}},
      {{"m1", "кг"}, {"m2", "кг"}, {"r", "м"}}}, "Floating point division by zero."},
    {{"Form27 r from a negative force", "Form27", {{"F", "-1"}, {"m1", "1"}, {"m2", "1"}},
      {{"m1", "кг"}, {"m2", "кг"}, {"r", "м"}}}, "Invalid floating point operation."},
    // Form28 divides by g or by the mass.
    {{"Form28 m over a g of 0", "Form28", {{"F", "10"}, {"g", "0"}}, {{"m", "кг"}}},
      "Floating point division by zero."},
    {{"Form28 m from 0 over 0", "Form28", {{"F", "0"}, {"g", "0"}}, {{"m", "кг"}}},
      "Invalid floating point operation."},
    {{"Form28 g over a mass of 0", "Form28", {{"F", "10"}, {"m", "0"}}, {{"m", "г"}}},
      "Floating point division by zero."},
    // Form29 divides by v² or by the mass, and takes a square root.
    {{"Form29 m over a speed of 0", "Form29", {{"Ek", "100"}, {"v", "0"}},
      {{"Ek", "Дж"}, {"m", "кг"}, {"v", "м/с"}}}, "Floating point division by zero."},
    {{"Form29 m from no energy and a speed of 0", "Form29", {{"Ek", "0"}, {"v", "0"}},
      {{"Ek", "Дж"}, {"m", "кг"}, {"v", "м/с"}}}, "Invalid floating point operation."},
    {{"Form29 v over a mass of 0", "Form29", {{"Ek", "100"}, {"m", "0"}},
      {{"Ek", "Дж"}, {"m", "кг"}, {"v", "м/с"}}}, "Floating point division by zero."},
    {{"Form29 v from 0 over 0", "Form29", {{"Ek", "0"}, {"m", "0"}},
      {{"Ek", "Дж"}, {"m", "кг"}, {"v", "м/с"}}}, "Invalid floating point operation."},
    {{"Form29 v from a negative energy", "Form29", {{"Ek", "-100"}, {"m", "2"}},
      {{"Ek", "Дж"}, {"m", "кг"}, {"v", "м/с"}}}, "Invalid floating point operation."},
};

// The tuple must match what Combine yields below: first the case, then the way its units are
// entered. SolveTest supplies fillIn, fieldTexts and the recorder, and is already a test fixture,
// so the parameter comes in through WithParamInterface; TestWithParam would bring in a second
// ::testing::Test base and make its members ambiguous.
class Solves : public SolveTest, public ::testing::WithParamInterface<std::tuple<SolveCase, UnitEntry>> {};

// The expected state is built from the dialog itself: fill in, take all the field texts, press
// Enter, then change just the target in the copy and compare the whole. A solve passes only if it
// writes the right text, touches no other field and raises no box. Form24's 72 км/ч for 10 мин,
// for instance, is 20 м/с · 600 с = 12000 м, so s must read 12 in км while v and t still read 72
// and 10.
TEST_P(Solves, WriteTheTarget) {
    // GetParam returns a reference to the parameter that the framework holds, so both names are
    // bound without copying the case. The const means that the expected texts have to be edited in
    // a separate snapshot and not in the row, which other runs may share.
    const auto &[c, how] = GetParam();
    // Values and units both have to be in place before the snapshot and the key press. The units
    // count even where the numbers are the same: ρ = 2, L = 3 м and R = 1 give an S of 6 in мм^2,
    // 0,06 in см^2 and 6E-6 in м^2.
    fillIn(c, how);
    // Taken after filling and before Enter, so that it holds the inputs exactly as they were
    // entered. A snapshot taken after Enter would already contain whatever the solve had changed,
    // and the comparison could no longer show a damaged input. It is a plain auto because the
    // target's entry is overwritten below.
    auto before = fieldTexts();
    // The solve is started by the key alone; the test names no step. What tells the dialog which
    // quantity is wanted is the state of its fields, with the target the one the row left
    // unfilled. The texts are read straight after this call, so the whole solve has to finish
    // within the handling of the key.
    user::Press(Qt::Key_Return);
    // Just the target's entry is replaced, which leaves the other entries as the demand that the
    // inputs stay put. The name has to match a key that fieldTexts uses: with a misspelt one, the
    // subscript would add a new entry and the comparison below would fail even after a correct
    // solve. Form26's t for s = 16, v0 = 10 and a = −2 shows how the expected text picks a root:
    // 16 = 10t − t² holds at 2 and at 8, and the smaller one is expected.
    before[c.target] = QString::fromUtf8(c.result);
    // Texts are compared, not numbers, so the formatting is tested with the arithmetic: 0.11 or
    // 0,110 would fail where 0,11 is expected. It also catches an input that was rewritten in
    // another form, such as 1,5e8 turned into 150000000 although the value is the same.
    EXPECT_EQ(fieldTexts(), before);
    // A box here means that the step failed or reported something it should not have. The message
    // after the stream operator is evaluated only when the expectation fails, that is, when there
    // is at least one box, so front() is never called on an empty list. Printing the box's text
    // shows the cause at once, for example a unit name that was not recognised.
    EXPECT_TRUE(recorder_->boxes.empty()) << recorder_->boxes.front().text.toStdString();
}

// Combine pairs each row of kSolves with both ways of entering units, and both runs must reach the
// same result. Picking goes through the list and typing through the text, so a unit that works one
// way but not the other fails in just one of the two. A row added to the table gets both runs with
// no change here, but its unit names must then be found in the lists as well as accepted as text.
INSTANTIATE_TEST_SUITE_P(
    AllDialogs, Solves,
    ::testing::Combine(::testing::ValuesIn(kSolves),
                       ::testing::Values(UnitEntry::Picked, UnitEntry::Typed)),
    [](const auto &info) {
        // Google Test accepts only letters, digits and underscores in these names and requires
        // them to be unique. The leading index makes them unique even if CaseName turns two row
        // names into the same text. It counts the combined runs, with the unit entry changing
        // fastest: the first row has 0 for picked and 1 for typed, the second row 2 and 3.
        // Inserting a row therefore renumbers the runs after it, which matters to filters that
        // name an index.
        return std::to_string(info.index) + "_" + CaseName(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == UnitEntry::Picked ? "_picked" : "_typed");
    });

// The parameter is a bare FailureCase and not a tuple, since this suite has a single way of
// entering units and nothing to combine. The fixture is the same as for the solves, so the fields,
// the recorder and the dialog are reached in the same way.
class Failures : public SolveTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed step must be all or nothing. The test notes the texts and the focus, presses Enter, and
// then checks that neither has changed and that a single box with the right kind, text, caption
// and owner was asked for. Form26's s = 30 with v0 = 10 and a = −2 is such a case: the body gets
// no further than 25 м, the discriminant 100 − 120 is negative, and t must stay as it was.
TEST_P(Failures, ShowOneErrorBoxAndWriteNothing) {
    // Held by reference because the row is only read; the input half goes to fillIn and the error
    // text is kept for the check of the box.
    const FailureCase &c = GetParam();
    // Units are typed here because some rows need a text that no list can offer, such as Кг, мДж,
    // мВ or кН. These differ from accepted names in no more than the case of a letter, so they
    // also pin that unit names are matched case-sensitively: КН is a force unit for Form14 and кН
    // is not.
    fillIn(c.filling, UnitEntry::Typed);
    // Read after filling, since entering values and units can itself move the focus, and before
    // Enter, so that it marks where the user was when the step failed. Only the pointer is kept,
    // for comparison at the end.
    QWidget *focus = QApplication::focusWidget();
    // Const, unlike the snapshot in the solve test: nothing is to be written, so the expected
    // texts are these very ones, bad input included. A text such as abc has to stay in its field
    // for the user to correct.
    const auto before = fieldTexts();
    // The same key as for a successful solve, so the failure takes the user's path. Rows with
    // several empty fields also depend on which step the dialog then chooses: with only Q filled,
    // Form3 must complain about the empty q and Form5 about the empty m, and both give the same
    // text.
    user::Press(Qt::Key_Return);
    // An EXPECT, so that a changed field is reported and the checks of the box still run. It
    // guards against a step that writes before it has finished calculating, for example one that
    // puts an infinity or a partly converted value into the target and only then reports the
    // error.
    EXPECT_EQ(fieldTexts(), before);
    // Fatal on purpose: the lines below read the first box, and front() on an empty list is
    // undefined. No box means that the step failed silently or went through; two mean that one
    // failure was reported twice, or that the step carried on to a second one. Form4 with x in m
    // and y in Q could give two errors, but must stop at the first.
    ASSERT_EQ(recorder_->boxes.size(), 1u);
    // A reference into the recorder's list, valid as long as no further box is recorded; nothing
    // after this point presses a key or starts another step.
    const ui::BoxRequest &box = recorder_->boxes.front();
    // The kind is checked apart from the text, because the right words in a box of another kind
    // would still be the wrong message to the user.
    EXPECT_EQ(box.kind, ui::BoxRequest::Kind::Error);
    // The conversion yields UTF-8 in a std::string, which makes this a comparison of contents and
    // not of addresses, and lets Cyrillic unit names such as 'Кг' match the literals in the table.
    // A wrong message is also printed readably. Form25's row with v = 36 км/ч and v0 = 10 м/с
    // relies on an exact conversion: the difference has to be 0 for the invalid operation, and the
    // smallest remainder over a of 0 would give a division by zero instead.
    EXPECT_EQ(box.text.toStdString(), c.error);
    // The caption is compared with the application's own title and not with a literal, so a change
    // of title needs no change here. The cast is unchecked, so the test program has to run with an
    // app::Application as its application object; a plain QApplication would make this call
    // undefined.
    EXPECT_EQ(box.caption, static_cast<app::Application *>(qApp)->title());
    // The box must belong to the dialog whose step failed and not to another window or to none,
    // since the owner is what ties a message box to a window.
    EXPECT_EQ(box.owner, dialog_);
    // Compared with the widget noted before Enter, so reporting an error may not move the user
    // elsewhere, not even to the field with the bad value. It comes last because it has to hold
    // after the key and the box have both been dealt with.
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

// ValuesIn alone gives one run for each row of kFailures, with the units typed by the test body. A
// new failure needs just a new row, and its name should say which field or step is meant, since
// many rows share the same error text.
INSTANTIATE_TEST_SUITE_P(AllDialogs, Failures, ::testing::ValuesIn(kFailures),
                         [](const auto &info) {
                             // The row's name sits inside the filling, one level deeper than in
                             // the solve suite. The index is the row's position in kFailures,
                             // counted from 0, and again keeps the names unique. No picked or
                             // typed suffix is needed, as a row runs once.
                             return std::to_string(info.index) + "_" + CaseName(info.param.filling.name);
                         });

}  // namespace

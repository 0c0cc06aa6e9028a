// The grade 8 dialogs from the heat balance to Coulomb's law, solved on their entries with
// the numbers of school problems: each quantity solved for, in the units the problems give,
// and each value that cannot be physical refused with its sentence. The expected texts are
// worked out from the problems by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "entries.h"
#include "formulas/registry.h"

namespace {

using namespace formulas;
using namespace formulas::testing;

// Solves the dialogs Form44 to Form53 from tables of problems. Filled lays a row's typed fields
// and picked units into an Entries, SolvePass works out the field that was left empty, and its
// outcome is compared with the texts in the row. A solved pass writes the answer into the same
// Entries and may offer a worked solution; a failed one carries the exception in failure instead.
// The rows share no state, since each gets a fresh Entries, so they can be added or reordered
// freely.
struct Solve {
    const char *name;
    const char *table;
    // Pairs of symbol and typed text, with a decimal comma as a pupil types it. The quantity to be
    // found must be missing here, because the empty field is what the pass solves for.
    Texts fields;
    // Picked units by symbol. A symbol not listed keeps the dialog's own unit: the Form50 row with
    // nothing picked reads 220 and 484 as volts and ohms and gives 100 watts. The target may be
    // listed too, and then its unit decides how the answer is written: 220 В becomes 0,22 with кВ
    // picked.
    Texts units;
    // Not passed to SolvePass. It states which row the answer has to land in, so it must name the
    // one quantity missing from fields.
    const char *target;
    // The exact text expected in the field, in the target's unit and without the unit's name.
    const char *written;
};

// The Form44 answers come from c₁·m₁·(t₁ − θ) = c₂·m₂·(θ − t₂). For the metal body, 4200 · 0,25 ·
// 5 = 5250 Дж divided by 0,2 · 75 gives 350. For the steel part, 42000 Дж divided by 500 · 0,84 =
// 420 is a drop of 100 degrees, so t₁ = 30 + 100 = 130. Several rows mix units between the two
// bodies on purpose, as г with кг here: a conversion missed on one side changes the answer, while
// the same slip on both sides would cancel out of the ratio.
const Solve kSolves[] = {
    // 200 г of water at 80 °С poured into 300 г at 20 °С.
    {"Form44 θ of two waters, the masses in г", "Form44",
     {{"c1", "4200"}, {"m1", "200"}, {"t1", "80"}, {"c2", "4200"}, {"m2", "300"}, {"t2", "20"}},
     {{"m1", "г"}, {"m2", "г"}}, "θ", "44"},
    {"Form44 m₁ of the hot water in г", "Form44",
     {{"c1", "4200"}, {"t1", "80"}, {"θ", "44"}, {"c2", "4200"}, {"m2", "300"}, {"t2", "20"}},
     {{"m1", "г"}, {"m2", "г"}}, "m1", "200"},
    // A 200 г body at 100 °С in 250 г of water at 20 °С warms it to 25 °С: brass.
    {"Form44 c₁ of a metal body", "Form44",
     {{"m1", "0,2"}, {"t1", "100"}, {"θ", "25"}, {"c2", "4200"}, {"m2", "250"}, {"t2", "20"}},
     {{"m1", "кг"}, {"m2", "г"}}, "c1", "350"},
    // A steel part of 840 г in 1 кг of water at 20 °С, which ends at 30 °С.
    {"Form44 t₁ of a hot steel part", "Form44",
     {{"c1", "500"}, {"m1", "840"}, {"θ", "30"}, {"c2", "4200"}, {"m2", "1"}, {"t2", "20"}},
     {{"m1", "г"}, {"m2", "кг"}}, "t1", "130"},
    {"Form44 t₂ of the cold water", "Form44",
     {{"c1", "4200"}, {"m1", "1"}, {"t1", "90"}, {"θ", "30"}, {"c2", "4200"}, {"m2", "3"}},
     {}, "t2", "10"},
    // 1 кг of water at 80 °С and 2 кг of a liquid at 20 °С end at 60 °С.
    {"Form44 c₂ of a liquid", "Form44",
     {{"c1", "4200"}, {"m1", "1"}, {"t1", "80"}, {"θ", "60"}, {"m2", "2"}, {"t2", "20"}},
     {}, "c2", "1050"},
    // How much water at 20 °С makes 2 кг at 80 °С 50 °С warm?
    {"Form44 m₂ in г of the water to add", "Form44",
     {{"c1", "4200"}, {"m1", "2"}, {"t1", "80"}, {"θ", "50"}, {"c2", "4200"}, {"t2", "20"}},
     {{"m1", "кг"}, {"m2", "г"}}, "m2", "2000"},

    {"Form45 η from Q₁ and Q₂ in кДж", "Form45", {{"Q1", "100"}, {"Q2", "70"}},
     {{"Q1", "кДж"}, {"Q2", "кДж"}}, "η", "30"},
    {"Form45 Q₁ in кДж from Q₂ in Дж", "Form45", {{"η", "25"}, {"Q2", "600"}},
     {{"Q1", "кДж"}, {"Q2", "Дж"}}, "Q1", "0,8"},
    {"Form45 Q₂ in МДж", "Form45", {{"η", "40"}, {"Q1", "2"}}, {{"Q1", "МДж"}, {"Q2", "МДж"}},
     "Q2", "1,2"},

    // 50 г of alcohol, q = 2,7·10⁷ Дж/кг, heat water by 540 кДж.
    {"Form46 η of a spirit lamp", "Form46", {{"Q", "540"}, {"q", "27000000"}, {"m", "50"}},
     {{"Q", "кДж"}, {"m", "г"}}, "η", "40"},
    {"Form46 Q in МДж from 2 кг of petrol", "Form46", {{"η", "30"}, {"q", "46000000"}, {"m", "2"}},
     {{"Q", "МДж"}, {"m", "кг"}}, "Q", "27,6"},
    {"Form46 q from m in г", "Form46", {{"η", "50"}, {"Q", "1,5"}, {"m", "100"}},
     {{"Q", "МДж"}, {"m", "г"}}, "q", "30000000"},
    {"Form46 m in г of petrol", "Form46", {{"η", "40"}, {"Q", "9,2"}, {"q", "46000000"}},
     {{"Q", "МДж"}, {"m", "г"}}, "m", "500"},

    {"Form47 U in кВ", "Form47", {{"U1", "120"}, {"U2", "100"}}, {{"U", "кВ"}, {"U1", "В"}},
     "U", "0,22"},
    {"Form47 U₁ from U in кВ", "Form47", {{"U", "1,2"}, {"U2", "400"}},
     {{"U", "кВ"}, {"U1", "В"}, {"U2", "В"}}, "U1", "800"},
    {"Form47 U₂", "Form47", {{"U", "12"}, {"U1", "4,5"}}, {}, "U2", "7,5"},

    {"Form48 I from I₁ in мА", "Form48", {{"I1", "250"}, {"I2", "0,5"}},
     {{"I", "А"}, {"I1", "мА"}, {"I2", "А"}}, "I", "0,75"},
    {"Form48 I₁ in мА", "Form48", {{"I", "2"}, {"I2", "800"}}, {{"I1", "мА"}, {"I2", "мА"}},
     "I1", "1200"},
    {"Form48 I₂", "Form48", {{"I", "3"}, {"I1", "1,8"}}, {}, "I2", "1,2"},

    {"Form49 P", "Form49", {{"I", "2"}, {"R", "5"}}, {}, "P", "20"},
    {"Form49 P in кВт from I in мА and R in кОм", "Form49", {{"I", "200"}, {"R", "1"}},
     {{"P", "кВт"}, {"I", "мА"}, {"R", "кОм"}}, "P", "0,04"},
    {"Form49 I in мА", "Form49", {{"P", "100"}, {"R", "4"}}, {{"I", "мА"}}, "I", "5000"},
    {"Form49 R from P in кВт", "Form49", {{"P", "1,8"}, {"I", "3"}}, {{"P", "кВт"}}, "R", "200"},

    // A 100 W lamp at 220 V.
    {"Form50 P of a lamp", "Form50", {{"U", "220"}, {"R", "484"}}, {}, "P", "100"},
    {"Form50 P in кВт from U in кВ and R in кОм", "Form50", {{"U", "10"}, {"R", "1"}},
     {{"P", "кВт"}, {"U", "кВ"}, {"R", "кОм"}}, "P", "100"},
    {"Form50 U from P in кВт", "Form50", {{"P", "2"}, {"R", "24,2"}}, {{"P", "кВт"}}, "U", "220"},
    {"Form50 R in кОм", "Form50", {{"P", "36"}, {"U", "12"}}, {{"R", "кОм"}}, "R", "0,004"},

    // At 20 °С saturated vapour holds 17,3 г/м³.
    {"Form51 φ", "Form51", {{"ρ", "8,65"}, {"ρ0", "17,3"}}, {}, "φ", "50"},
    {"Form51 ρ", "Form51", {{"φ", "60"}, {"ρ0", "17,3"}}, {}, "ρ", "10,38"},
    {"Form51 ρ₀", "Form51", {{"φ", "80"}, {"ρ", "6,4"}}, {}, "ρ0", "8"},

    {"Form52 Γ of a real image, distances in см", "Form52", {{"f", "60"}, {"d", "20"}},
     {{"f", "см"}, {"d", "см"}}, "Γ", "3"},
    {"Form52 Γ of a virtual image is negative", "Form52", {{"f", "-30"}, {"d", "10"}},
     {{"f", "см"}, {"d", "см"}}, "Γ", "-3"},
    {"Form52 f in см", "Form52", {{"Γ", "2"}, {"d", "15"}}, {{"f", "см"}, {"d", "см"}}, "f", "30"},
    {"Form52 d in см from f in м", "Form52", {{"Γ", "0,5"}, {"f", "0,4"}}, {{"f", "м"}, {"d", "см"}},
     "d", "80"},
    {"Form52 d of a virtual image", "Form52", {{"Γ", "-3"}, {"f", "-30"}},
     {{"f", "см"}, {"d", "см"}}, "d", "10"},

    {"Form53 F in мН of repelling charges in мкКл and нКл", "Form53",
     {{"q1", "1"}, {"q2", "10"}, {"r", "3"}}, {{"F", "мН"}, {"q1", "мкКл"}, {"q2", "нКл"}, {"r", "см"}},
     "F", "100"},
    {"Form53 F of attracting charges is negative", "Form53", {{"q1", "2"}, {"q2", "-5"}, {"r", "30"}},
     {{"F", "Н"}, {"q1", "мкКл"}, {"q2", "мкКл"}, {"r", "см"}}, "F", "-1"},
    {"Form53 q₁ in мкКл, attracted by a negative q₂", "Form53",
     {{"F", "-0,9"}, {"q2", "-1"}, {"r", "10"}}, {{"q1", "мкКл"}, {"q2", "мкКл"}, {"r", "см"}}, "q1",
     "1"},
    {"Form53 q₂ in нКл from F in мН", "Form53", {{"F", "36"}, {"q1", "4"}, {"r", "1"}},
     {{"F", "мН"}, {"q1", "нКл"}, {"q2", "нКл"}, {"r", "см"}}, "q2", "100"},
    {"Form53 r in см of repelling charges", "Form53", {{"F", "0,9"}, {"q1", "1"}, {"q2", "1"}},
     {{"q1", "мкКл"}, {"q2", "мкКл"}, {"r", "см"}}, "r", "10"},
    {"Form53 r of attracting charges", "Form53", {{"F", "-0,9"}, {"q1", "1"}, {"q2", "-1"}},
     {{"q1", "мкКл"}, {"q2", "мкКл"}, {"r", "м"}}, "r", "0,1"},
};

// An ASSERT in this body leaves the whole test, so the rows after a fatal failure are not run; an
// EXPECT lets the loop go on. The trace puts the row's name into the failure message, which is the
// way to tell the rows apart.
TEST(Grade8, SolvesEachQuantityInTheUnitsChosen) {
    for (const Solve &row : kSolves) {
        SCOPED_TRACE(row.name);
        // The name has to be that of a registered dialog, because the pointer is dereferenced on
        // the spot.
        const DialogTable &table = *FindTable(row.table);
        // Not const, because the pass writes the answer into these entries.
        Entries entries = Filled(table, row.fields, row.units);
        const PassOutcome outcome = SolvePass(table, entries, kComma);
        ASSERT_FALSE(outcome.failure);
        // Exactly one field may be written: a pass that also rewrote a given value would fail
        // here. The check is fatal because the next two lines index the first element.
        ASSERT_EQ(outcome.written.size(), 1u);
        EXPECT_EQ(outcome.written[0].row, RowOf(table, row.target));
        // Compared as text, with no tolerance, so digits left over from binary arithmetic would
        // show. For 60 % of 17,3 the field must read 10,38 and nothing longer.
        EXPECT_EQ(outcome.written[0].text, row.written);
    }
}

// A case that must be refused. It has no target, because nothing may be written; the field left
// out of the list still decides which quantity the pass tries to find, and so which check is
// reached.
struct RefusalCase {
    const char *name;
    const char *table;
    Texts fields;
    Texts units;
    // The whole sentence, compared character by character. Several checks can apply to one dialog,
    // so the sentence is what shows that the intended one refused.
    const char *sentence;
};

// Some rows are refused for a value as typed, such as m₁ = −200 г, others for the value computed.
// With θ = 0 and 1 кг at 100 °С against 0,1 кг, t₁ comes out as −1000 °С, and although θ then lies
// between the two temperatures, absolute zero stops it. Q₁ = 50 with Q₂ = 60 gives η = −20 %, and
// 5 В less 7 В leaves −2 В. Where a bad input would make another quantity absurd, the sentence
// names the cause: θ = 44 above t₁ = 30 would give a negative m₁, yet the text speaks of the
// temperature.
const RefusalCase kRefusals[] = {
    {"Form44 θ above both temperatures", "Form44",
     {{"m1", "0,2"}, {"t1", "100"}, {"θ", "110"}, {"c2", "4200"}, {"m2", "0,25"}, {"t2", "20"}}, {},
     "Общая температура должна лежать между t₁ и t₂."},
    {"Form44 θ at the temperature of the body that takes the heat", "Form44",
     {{"c1", "4200"}, {"m1", "2"}, {"t1", "80"}, {"θ", "20"}, {"c2", "4200"}, {"t2", "20"}}, {},
     "Общая температура должна лежать между t₁ и t₂."},
    {"Form44 θ below both, for c₂", "Form44",
     {{"c1", "4200"}, {"m1", "1"}, {"t1", "80"}, {"θ", "10"}, {"m2", "2"}, {"t2", "20"}}, {},
     "Общая температура должна лежать между t₁ и t₂."},
    {"Form44 θ outside, for m₁", "Form44",
     {{"c1", "4200"}, {"t1", "30"}, {"θ", "44"}, {"c2", "4200"}, {"m2", "300"}, {"t2", "20"}},
     {{"m2", "г"}}, "Общая температура должна лежать между t₁ и t₂."},
    {"Form44 a negative mass in г", "Form44",
     {{"c1", "4200"}, {"m1", "-200"}, {"t1", "80"}, {"c2", "4200"}, {"m2", "300"}, {"t2", "20"}},
     {{"m1", "г"}, {"m2", "г"}}, "Масса должна быть больше нуля."},
    {"Form44 no heat capacity", "Form44",
     {{"c1", "4200"}, {"m1", "1"}, {"t1", "80"}, {"c2", "0"}, {"m2", "1"}, {"t2", "20"}}, {},
     "Удельная теплоёмкость должна быть больше нуля."},
    {"Form44 a temperature given below absolute zero", "Form44",
     {{"c1", "4200"}, {"m1", "1"}, {"t1", "80"}, {"c2", "4200"}, {"m2", "1"}, {"t2", "-300"}}, {},
     "Температура не может быть ниже абсолютного нуля (−273,15 °С)."},
    {"Form44 t₁ computed below absolute zero", "Form44",
     {{"c1", "4200"}, {"m1", "0,1"}, {"θ", "0"}, {"c2", "4200"}, {"m2", "1"}, {"t2", "100"}}, {},
     "Температура не может быть ниже абсолютного нуля (−273,15 °С)."},

    {"Form45 the cooler given more than the heater gave", "Form45", {{"Q1", "50"}, {"Q2", "60"}}, {},
     "КПД не может быть отрицательным."},
    {"Form45 η above 100 %", "Form45", {{"η", "120"}, {"Q1", "100"}}, {},
     "КПД не может быть больше 100 %."},
    {"Form45 no heat from the heater", "Form45", {{"η", "30"}, {"Q1", "0"}}, {},
     "Количество теплоты, полученное от нагревателя, должно быть больше нуля."},
    {"Form45 a negative heat given off", "Form45", {{"η", "30"}, {"Q2", "-5"}}, {},
     "Количество теплоты, отданное холодильнику, не может быть отрицательным."},

    {"Form46 more heat than the fuel gives", "Form46", {{"Q", "2"}, {"q", "10000000"}, {"m", "100"}},
     {{"Q", "МДж"}, {"m", "г"}}, "КПД не может быть больше 100 %."},
    {"Form46 no fuel", "Form46", {{"η", "40"}, {"q", "46000000"}, {"m", "0"}}, {},
     "Масса топлива должна быть больше нуля."},
    {"Form46 a negative heat of combustion", "Form46", {{"η", "40"}, {"Q", "100"}, {"q", "-1"}}, {},
     "Удельная теплота сгорания должна быть больше нуля."},
    {"Form46 a negative heat", "Form46", {{"Q", "-100"}, {"q", "46000000"}, {"m", "1"}}, {},
     "Количество теплоты не может быть отрицательным."},
    {"Form46 a negative efficiency", "Form46", {{"η", "-40"}, {"q", "46000000"}, {"m", "1"}}, {},
     "КПД не может быть отрицательным."},

    {"Form47 one conductor's voltage above the whole", "Form47", {{"U", "5"}, {"U2", "7"}}, {},
     "Напряжение не может быть отрицательным."},
    {"Form47 a negative voltage given in кВ", "Form47", {{"U1", "-1"}, {"U2", "100"}},
     {{"U1", "кВ"}}, "Напряжение не может быть отрицательным."},

    {"Form48 one branch's current above the whole", "Form48", {{"I", "1"}, {"I1", "1,5"}}, {},
     "Сила тока не может быть отрицательной."},
    {"Form48 a negative current in мА", "Form48", {{"I1", "-20"}, {"I2", "1"}}, {{"I1", "мА"}},
     "Сила тока не может быть отрицательной."},

    {"Form49 no resistance", "Form49", {{"I", "2"}, {"R", "0"}}, {}, "Сопротивление должно быть больше нуля."},
    {"Form49 a negative current", "Form49", {{"I", "-2"}, {"R", "5"}}, {},
     "Сила тока не может быть отрицательной."},
    {"Form49 a negative power", "Form49", {{"P", "-100"}, {"R", "4"}}, {},
     "Мощность не может быть отрицательной."},

    {"Form50 a negative resistance in кОм", "Form50", {{"U", "220"}, {"R", "-1"}}, {{"R", "кОм"}},
     "Сопротивление должно быть больше нуля."},
    {"Form50 a negative voltage", "Form50", {{"U", "-12"}, {"P", "36"}}, {},
     "Напряжение не может быть отрицательным."},
    {"Form50 a negative power", "Form50", {{"P", "-36"}, {"R", "4"}}, {},
     "Мощность не может быть отрицательной."},

    {"Form51 more vapour than saturates the air", "Form51", {{"ρ", "20"}, {"ρ0", "17,3"}}, {},
     "Плотность водяного пара не может быть больше плотности насыщенного пара."},
    {"Form51 φ above 100 %", "Form51", {{"φ", "110"}, {"ρ0", "17,3"}}, {},
     "Относительная влажность не может быть больше 100 %."},
    {"Form51 a negative φ", "Form51", {{"φ", "-10"}, {"ρ", "5"}}, {},
     "Относительная влажность не может быть отрицательной."},
    {"Form51 no saturated vapour", "Form51", {{"ρ", "5"}, {"ρ0", "0"}}, {},
     "Плотность насыщенного пара должна быть больше нуля."},
    {"Form51 a negative vapour density", "Form51", {{"φ", "50"}, {"ρ", "-5"}}, {},
     "Плотность водяного пара не может быть отрицательной."},

    {"Form52 Γ and f of opposite signs", "Form52", {{"Γ", "2"}, {"f", "-20"}}, {{"f", "см"}},
     "Увеличение и расстояние до изображения должны быть одного знака: у мнимого изображения оба "
     "отрицательны."},
    {"Form52 a negative object distance", "Form52", {{"f", "30"}, {"d", "-10"}}, {},
     "Расстояние от предмета до линзы должно быть больше нуля."},

    {"Form53 like charges attracting", "Form53", {{"F", "-0,9"}, {"q1", "1"}, {"q2", "1"}},
     {{"q1", "мкКл"}, {"q2", "мкКл"}},
     "Знак силы не согласуется со знаками зарядов: одноимённые заряды отталкиваются (F > 0), "
     "разноимённые притягиваются (F < 0)."},
    {"Form53 unlike charges repelling", "Form53", {{"F", "0,9"}, {"q1", "-1"}, {"q2", "1"}},
     {{"q1", "мкКл"}, {"q2", "мкКл"}},
     "Знак силы не согласуется со знаками зарядов: одноимённые заряды отталкиваются (F > 0), "
     "разноимённые притягиваются (F < 0)."},
    {"Form53 charges at no distance", "Form53", {{"q1", "1"}, {"q2", "1"}, {"r", "0"}}, {},
     "Расстояние между зарядами должно быть больше нуля."},
    {"Form53 a force without a charge gives no distance", "Form53",
     {{"F", "0,9"}, {"q1", "0"}, {"q2", "1"}}, {{"q2", "мкКл"}},
     "Расстояние между зарядами должно быть больше нуля."},
};

// Covers both halves of a refusal: the sentence shown, and the entries left as the user had them.
TEST(Grade8, RefusesWhatCannotBePhysicalWithItsSentence) {
    for (const RefusalCase &row : kRefusals) {
        SCOPED_TRACE(row.name);
        const DialogTable &table = *FindTable(row.table);
        Entries entries = Filled(table, row.fields, row.units);
        // Has to be copied before the pass runs, since the pass works on entries in place.
        // Comparing the two afterwards covers the whole of the entries, not just the field that
        // was empty.
        const Entries before = entries;
        const PassOutcome outcome = SolvePass(table, entries, kComma);
        // Fatal, because the sentence on the next line is read out of the exception; without a
        // failure there is none to read.
        ASSERT_TRUE(outcome.failure) << "nothing refused";
        EXPECT_EQ(Refusal(outcome.failure), row.sentence);
        EXPECT_EQ(entries, before);
    }
}

// Where the heat balance says nothing, all three temperatures the same, the heat capacity
// is 0/0, the arithmetic's own failure, not a refusal.
TEST(Grade8, HeatBalanceOfEqualTemperaturesIsNoValue) {
    // The temperature check must let this case through. θ equal to t₂ alone, with t₁ = 80, is
    // refused in the table above, but with t₁ = θ = t₂ = 20 the balance holds for any heat
    // capacity, so no sentence would be true of it.
    const DialogTable &table = *FindTable("Form44");
    // With c1 left out, the pass computes 4200 · 1 · (20 − 20) / (1 · (20 − 20)). The masses and
    // c₂ are kept positive so that no other check can refuse first.
    Entries entries = Filled(table,
                             {{"m1", "1"}, {"t1", "20"}, {"θ", "20"}, {"c2", "4200"}, {"m2", "1"}, {"t2", "20"}},
                             {});
    const PassOutcome outcome = SolvePass(table, entries, kComma);
    ASSERT_TRUE(outcome.failure);
    // The type matters: 0/0 is an invalid operation, while a nonzero number over zero would be a
    // division by zero. The assertion before this line is needed because rethrowing a null
    // exception pointer is undefined.
    EXPECT_THROW(std::rethrow_exception(outcome.failure), numbers::EInvalidOp);
}

// One school problem per dialog, written out as a pupil writes it. "~" stands for the
// no-break space between a number and its unit.
struct Worked {
    // A complete row as in the first table, so that the field's answer and the written solution
    // are checked on the same pass. The two can differ in form, and both have to be right.
    Solve solve;
    // The whole solution, line breaks included. The raw string starts right at the first heading
    // and closes right after the answer, because a stray newline at either end would count as a
    // difference.
    const char *plain;
};

// The texts fix the layout rules. The СИ section lists just the given values whose unit had to be
// converted, and is left out when there are none, as for Form47, where кВ is picked for the answer
// alone. When the target does not stand alone in the law, the law comes first and the rearranged
// formula after it: I = I₁ + I₂, then I₁ = I − I₂. The last line computes in SI and then converts,
// as in 1,2 А = 1200 мА. For Form53, 9·10⁹ · 10⁻⁶ · 10⁻⁸ / 0,0009 = 0,1 Н, and k appears among the
// given values although no field holds it.
const Worked kWorked[] = {
    {{"Form44 θ of two waters", "Form44",
      {{"c1", "4200"}, {"m1", "200"}, {"t1", "80"}, {"c2", "4200"}, {"m2", "300"}, {"t2", "20"}},
      {{"m1", "г"}, {"m2", "г"}}, "θ", "44"},
     R"(Дано:
c₁ = 4200~Дж/(кг·°С)
m₁ = 200~г
t₁ = 80~°С
c₂ = 4200~Дж/(кг·°С)
m₂ = 300~г
t₂ = 20~°С
СИ:
m₁ = 0,2~кг
m₂ = 0,3~кг
Найти:
θ — ?
Решение:
c₁·m₁·(t₁ − θ) = c₂·m₂·(θ − t₂)
θ = (c₁·m₁·t₁ + c₂·m₂·t₂)/(c₁·m₁ + c₂·m₂)
θ = (4200~Дж/(кг·°С) · 0,2~кг · 80~°С + 4200~Дж/(кг·°С) · 0,3~кг · 20~°С) / (4200~Дж/(кг·°С) · 0,2~кг + 4200~Дж/(кг·°С) · 0,3~кг) = 44~°С
Ответ: θ = 44~°С)"},
    {{"Form45 η of an engine", "Form45", {{"Q1", "100"}, {"Q2", "70"}},
      {{"Q1", "кДж"}, {"Q2", "кДж"}}, "η", "30"},
     R"(Дано:
Q₁ = 100~кДж
Q₂ = 70~кДж
СИ:
Q₁ = 1·10⁵~Дж
Q₂ = 7·10⁴~Дж
Найти:
η — ?
Решение:
η = (Q₁ − Q₂)/Q₁·100 %
η = (1·10⁵~Дж − 7·10⁴~Дж) / (1·10⁵~Дж) · 100 % = 30~%
Ответ: η = 30~%)"},
    {{"Form46 η of a spirit lamp", "Form46", {{"Q", "540"}, {"q", "2,7e7"}, {"m", "50"}},
      {{"Q", "кДж"}, {"m", "г"}}, "η", "40"},
     R"(Дано:
Q = 540~кДж
q = 2,7·10⁷~Дж/кг
m = 50~г
СИ:
Q = 5,4·10⁵~Дж
m = 0,05~кг
Найти:
η — ?
Решение:
η = Q/(q·m)·100 %
η = 5,4·10⁵~Дж / (2,7·10⁷~Дж/кг · 0,05~кг) · 100 % = 40~%
Ответ: η = 40~%)"},
    {{"Form47 U in кВ", "Form47", {{"U1", "120"}, {"U2", "100"}},
      {{"U", "кВ"}, {"U1", "В"}, {"U2", "В"}}, "U", "0,22"},
     R"(Дано:
U₁ = 120~В
U₂ = 100~В
Найти:
U — ?
Решение:
U = U₁ + U₂
U = 120~В + 100~В = 220~В = 0,22~кВ
Ответ: U = 0,22~кВ)"},
    {{"Form48 I₁ in мА", "Form48", {{"I", "2"}, {"I2", "800"}},
      {{"I", "А"}, {"I1", "мА"}, {"I2", "мА"}}, "I1", "1200"},
     R"(Дано:
I = 2~А
I₂ = 800~мА
СИ:
I₂ = 0,8~А
Найти:
I₁ — ?
Решение:
I = I₁ + I₂
I₁ = I − I₂
I₁ = 2~А − 0,8~А = 1,2~А = 1200~мА
Ответ: I₁ = 1200~мА)"},
    {{"Form49 I in мА by the square root", "Form49", {{"P", "100"}, {"R", "4"}},
      {{"P", "Вт"}, {"I", "мА"}, {"R", "Ом"}}, "I", "5000"},
     R"(Дано:
P = 100~Вт
R = 4~Ом
Найти:
I — ?
Решение:
P = I²·R
I = √(P/R)
I = √(100~Вт / 4~Ом) = 5~А = 5000~мА
Ответ: I = 5000~мА)"},
    {{"Form50 R of a lamp", "Form50", {{"P", "36"}, {"U", "12"}}, {}, "R", "4"},
     R"(Дано:
P = 36~Вт
U = 12~В
Найти:
R — ?
Решение:
P = U²/R
R = U²/P
R = (12~В)² / 36~Вт = 4~Ом
Ответ: R = 4~Ом)"},
    {{"Form51 ρ₀ from φ", "Form51", {{"φ", "80"}, {"ρ", "6,4"}}, {}, "ρ0", "8"},
     R"(Дано:
φ = 80~%
ρ = 6,4~г/м³
Найти:
ρ₀ — ?
Решение:
φ = ρ/ρ₀·100 %
ρ₀ = ρ·100 %/φ
ρ₀ = 6,4~г/м³ · 100 % / 80~% = 8~г/м³
Ответ: ρ₀ = 8~г/м³)"},
    {{"Form52 Γ of a virtual image", "Form52", {{"f", "-30"}, {"d", "10"}},
      {{"f", "см"}, {"d", "см"}}, "Γ", "-3"},
     R"(Дано:
f = −30~см
d = 10~см
СИ:
f = −0,3~м
d = 0,1~м
Найти:
Γ — ?
Решение:
Γ = f/d
Γ = (−0,3~м) / 0,1~м = −3
Ответ: Γ = −3)"},
    {{"Form53 F in мН with the coefficient given", "Form53", {{"q1", "1"}, {"q2", "10"}, {"r", "3"}},
      {{"F", "мН"}, {"q1", "мкКл"}, {"q2", "нКл"}, {"r", "см"}}, "F", "100"},
     R"(Дано:
q₁ = 1~мкКл
q₂ = 10~нКл
r = 3~см
k = 9·10⁹~Н·м²/Кл²
СИ:
q₁ = 1·10⁻⁶~Кл
q₂ = 1·10⁻⁸~Кл
r = 0,03~м
Найти:
F — ?
Решение:
F = k·q₁·q₂/r²
F = 9·10⁹~Н·м²/Кл² · (1·10⁻⁶~Кл) · (1·10⁻⁸~Кл) / (0,03~м)² = 0,1~Н = 100~мН
Ответ: F = 100~мН)"},
};

// Uses one pass for both results: the number placed in the dialog and the solution that is written
// out on request.
TEST(Grade8, WritesTheWorkedSolutionOfASchoolProblem) {
    for (const Worked &row : kWorked) {
        SCOPED_TRACE(row.solve.name);
        const DialogTable &table = *FindTable(row.solve.table);
        Entries entries = Filled(table, row.solve.fields, row.solve.units);
        const PassOutcome outcome = SolvePass(table, entries, kComma);
        ASSERT_FALSE(outcome.failure);
        // An outcome without failure need not be enough: the solution is checked for before it is
        // dereferenced below.
        ASSERT_TRUE(outcome.offered);
        // Read from the entries, not from outcome.written, so this covers the answer having really
        // reached the field. fields is indexed by the quantity's row in the table, hence RowOf.
        EXPECT_EQ(entries.fields[RowOf(table, row.solve.target)], row.solve.written);
        // The text is produced here by write(), after the pass is over. NoBreak turns each "~" of
        // the expected text into the no-break space, which keeps the table readable where the real
        // character would look like a plain space.
        EXPECT_EQ(outcome.offered->write().plain, NoBreak(row.plain));
    }
}

TEST(Grade8, CoulombsCoefficientIsShown) {
    const DialogTable &table = *FindTable("Form53");
    // Must come first and be fatal, as the next line dereferences the same lookup.
    ASSERT_NE(FindConstant(table, "k"), nullptr);
    // The escape takes exactly four hex digits, so the unit's first letter after it is not drawn
    // into it. With kComma the coefficient is shown as a power of ten, the same form that the
    // Form53 solution gives it.
    EXPECT_EQ(ConstantShown(*FindConstant(table, "k"), kComma), "k = 9·10⁹\u00a0Н·м²/Кл²");
}

}  // namespace

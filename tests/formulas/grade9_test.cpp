// The dialogs of the grade 9 problem book on the solve pass: for each, school problems solved
// for each of its quantities with units picked, and the values refused with their sentences.
// The expected texts are the problems' answers, worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "entries.h"
#include "formulas/registry.h"

namespace {

using namespace formulas;
using namespace formulas::testing;

// Runs the dialogs Form54 to Form66 through the solve pass. Each test hands Solve a dialog's name
// and a list of cases; Solve finds the table and passes each case to SolveCase, which fills fresh
// entries, runs SolvePass and compares the outcome with an Expected. That value says which of four
// endings is due: an answer written, a refusal with its sentence, or one of two arithmetic
// failures. A second table at the end compares whole worked solutions, so numbers and wording are
// checked separately.
struct Expected {
    // kind has no default and comes first, so an Expected made from a single value is still
    // complete. It is the member SolveCase checks on each way out, whether the pass failed or
    // solved.
    enum Kind { Writes, Refuses, DivisionBox, InvalidOperationBox } kind;
    // Holds the answer for Writes and the sentence for Refuses. The two box kinds leave it at its
    // default, and SolveCase does not read it for an outcome that matches them.
    const char *text = "";  // what is written, or the refusal's sentence
    // The formula the worked solution solves by, where the case is about which one.
    const char *formula = nullptr;
};

// Shares its name with the enumerator, which is why the body spells out Expected::Writes. Pass a
// formula where the number alone does not show which branch was taken; without one, SolveCase does
// not look at the offered solution at all.
Expected Writes(const char *text, const char *formula = nullptr) {
    return {Expected::Writes, text, formula};
}
// Leaves formula null, as a refused pass has no solution to compare.
Expected Refuses(const char *sentence) { return {Expected::Refuses, sentence}; }
// For a nonzero number divided by zero, which arrives as EZeroDivide. Form54 with a = 0 and speeds
// 5 and 10 gives (100 − 25)/0.
constexpr Expected kDivisionBox{Expected::DivisionBox};
// For 0/0, which arrives as EInvalidOp. Form54 with a = 0 and equal speeds of 5 gives (25 − 25)/0:
// any displacement would fit.
constexpr Expected kInvalidOperationBox{Expected::InvalidOperationBox};

// One problem: the fields typed and the units picked, by symbol; the one field left empty is
// the target.
struct Case {
    const char *name;
    Texts fields;
    Texts units;
    // Must name the same quantity that fields leaves out. SolveCase uses it to find the row to
    // check; the pass itself is not told about it.
    const char *target;
    Expected expected;
};

// An ASSERT ends the case, not the table.
void SolveCase(const DialogTable &table, const Case &c) {
    Entries entries = Filled(table, c.fields, c.units);
    const PassOutcome outcome = SolvePass(table, entries, kComma);
    // Looked up before the outcome is examined, because both the failure path and the success path
    // read this row.
    const std::size_t target = RowOf(table, c.target);
    if (outcome.failure) {
        // The target was empty before the pass, so an empty text here means that no half-finished
        // answer was left in the dialog.
        EXPECT_EQ(entries.fields[target], "") << "a failure writes nothing";
        // Rethrowing is how the type behind the exception pointer is found out. Each handler then
        // compares that type with the kind the case expects, so a refusal where a division by zero
        // was due fails with a message saying what came instead.
        try {
            std::rethrow_exception(outcome.failure);
        } catch (const ENotPhysical &refusal) {
            // The kind and the sentence are checked separately and neither is fatal, so an
            // unexpected refusal also shows its full text.
            EXPECT_EQ(c.expected.kind, Expected::Refuses) << "refused: " << refusal.message();
            EXPECT_EQ(refusal.message(), c.expected.text);
        } catch (const numbers::EZeroDivide &) {
            EXPECT_EQ(c.expected.kind, Expected::DivisionBox) << "failed with the division box";
        } catch (const numbers::EInvalidOp &) {
            EXPECT_EQ(c.expected.kind, Expected::InvalidOperationBox)
                << "failed with the invalid-operation box";
        } catch (const numbers::Exception &failure) {
            // Handlers are tried in the order written, so this one gets just what the three above
            // did not take. No Expected kind stands for such a failure, which makes it an error
            // whatever the case expected.
            ADD_FAILURE() << "failed: " << failure.message();
        }
        // Keeps a failed pass away from the checks below, which are about a written answer.
        return;
    }
    // Fatal: if a failure was expected, there is no answer text worth comparing. The message shows
    // what was written, which helps to see why the pass did not refuse.
    ASSERT_EQ(c.expected.kind, Expected::Writes) << "solved, writing " << entries.fields[target];
    // Guards the indexing below and also requires that the given fields were not written again.
    ASSERT_EQ(outcome.written.size(), 1u);
    EXPECT_EQ(outcome.written[0].row, target);
    EXPECT_EQ(outcome.written[0].text, c.expected.text);
    // Used where a square has two roots. v = 10 and v = −30 come from formulas that differ in the
    // sign before the root, and the formula shows that the sign was chosen by the branch and not
    // by chance.
    if (c.expected.formula) {
        ASSERT_TRUE(outcome.offered);
        EXPECT_EQ(outcome.offered->record.formula(), c.expected.formula);
    }
}

// The lookup is checked once per dialog. A missing one ends this function before any case runs,
// and the message gives the name that was not found.
void Solve(const char *form, const std::vector<Case> &cases) {
    const DialogTable *table = FindTable(form);
    ASSERT_NE(table, nullptr) << form << " is not registered";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fatal failure inside SolveCase returns to this loop, so the remaining cases still run.
        // Moving its body in here would lose that, because the ASSERT would then leave the loop as
        // well.
        SolveCase(*table, c);
    }
}

// One sentence serves v, v₀, s and a alike, since what is refused is the combination of values and
// not a single one of them.
constexpr const char *kNoSuchMotion =
    "Так тело двигаться не может: при таком ускорении его скорость не изменится так на этом "
    "перемещении.";

// The law is s = (v² − v₀²)/(2·a), and the sign of a root follows from the time t = (v − v₀)/a,
// which has to be positive. For s = −25, v² = 400 + 500 = 900; +30 would mean t = −1, so the
// answer is −30 with t = 5. Where both roots are possible, the expected one is reached sooner: 15
// м up, +10 after 1 с and not −10 after 3 с. For v₀ with s = −25 and v = −30, −20 takes 1 с and
// +20 takes 5 с, so −20 is expected.
TEST(Grade9, DisplacementWithoutTheTime) {
    // The refusals include cases whose arithmetic works out. For s = 30, v₀ = 10 and a = −2 the
    // square is 100 − 120, below zero. But for s = −5, v₀ = 10 and a = 1 it is 90, and both roots
    // give a negative time. Likewise v₀ = 10, a = −2, v = 20 yields s = −75 with t = −5, and s =
    // −10, v₀ = 10, v = 5 yields a = 3,75 with t below zero. With a = 0 the time cannot be had
    // from the speeds, so the directions of s and v₀ must agree instead.
    Solve("Form54", {
        {"Form54 s of a car braking from 72 км/ч to rest at −5 м/с²",
         {{"v0", "72"}, {"a", "-5"}, {"v", "0"}}, {{"v0", "км/ч"}}, "s", Writes("40")},
        {"Form54 the same s in км", {{"v0", "72"}, {"a", "-5"}, {"v", "0"}},
         {{"v0", "км/ч"}, {"s", "км"}}, "s", Writes("0,04")},
        {"Form54 v in км/ч of a car speeding up from 36 км/ч over 150 м at 1 м/с²",
         {{"s", "150"}, {"v0", "36"}, {"a", "1"}}, {{"v0", "км/ч"}, {"v", "км/ч"}}, "v",
         Writes("72", "v = √(v₀² + 2·a·s)")},
        {"Form54 v of a stone thrown up at 20 м/с, 15 м up: on its way up",
         {{"s", "15"}, {"v0", "20"}, {"a", "-10"}}, {}, "v", Writes("10", "v = √(v₀² + 2·a·s)")},
        {"Form54 v of the stone 25 м below its start: downwards",
         {{"s", "-25"}, {"v0", "20"}, {"a", "-10"}}, {}, "v",
         Writes("-30", "v = −√(v₀² + 2·a·s)")},
        {"Form54 v of the stone back at its start: downwards",
         {{"s", "0"}, {"v0", "20"}, {"a", "-10"}}, {}, "v", Writes("-20", "v = −√(v₀² + 2·a·s)")},
        {"Form54 v without acceleration is v₀, against the axis too",
         {{"s", "-10"}, {"v0", "-5"}, {"a", "0"}}, {}, "v", Writes("-5", "v = −√(v₀² + 2·a·s)")},
        {"Form54 v0 in км/ч of a car that braked to rest over 40 м at −5 м/с²",
         {{"s", "40"}, {"a", "-5"}, {"v", "0"}}, {{"v0", "км/ч"}}, "v0",
         Writes("72", "v₀ = √(v² − 2·a·s)")},
        {"Form54 v0 of a stone that comes back to its start at −20 м/с: thrown up",
         {{"s", "0"}, {"a", "-10"}, {"v", "-20"}}, {}, "v0", Writes("20", "v₀ = √(v² − 2·a·s)")},
        {"Form54 v0 of a stone 25 м below at −30 м/с: thrown down, not up",
         {{"s", "-25"}, {"a", "-10"}, {"v", "-30"}}, {}, "v0",
         Writes("-20", "v₀ = −√(v² − 2·a·s)")},
        {"Form54 a of a train from 10 to 20 м/с over 75 м",
         {{"s", "75"}, {"v0", "10"}, {"v", "20"}}, {}, "a", Writes("2")},
        {"Form54 a of braking from 54 км/ч to rest over 45 м",
         {{"s", "45"}, {"v0", "54"}, {"v", "0"}}, {{"v0", "км/ч"}}, "a", Writes("-2,5")},
        {"Form54 v where the body turns back before it has moved 30 м",
         {{"s", "30"}, {"v0", "10"}, {"a", "-2"}}, {}, "v", Refuses(kNoSuchMotion)},
        {"Form54 v where a body speeding up away from s never comes to it",
         {{"s", "-5"}, {"v0", "10"}, {"a", "1"}}, {}, "v", Refuses(kNoSuchMotion)},
        {"Form54 v without acceleration and s against v₀",
         {{"s", "-10"}, {"v0", "5"}, {"a", "0"}}, {}, "v", Refuses(kNoSuchMotion)},
        {"Form54 v0 whose square is negative", {{"s", "5"}, {"a", "2"}, {"v", "0"}}, {}, "v0",
         Refuses(kNoSuchMotion)},
        {"Form54 s where the speed grows against the acceleration",
         {{"v0", "10"}, {"a", "-2"}, {"v", "20"}}, {}, "s", Refuses(kNoSuchMotion)},
        {"Form54 a where the speed falls while the body moves against it",
         {{"s", "-10"}, {"v0", "10"}, {"v", "5"}}, {}, "a", Refuses(kNoSuchMotion)},
        {"Form54 s without acceleration", {{"v0", "5"}, {"a", "0"}, {"v", "10"}}, {}, "s",
         kDivisionBox},
        {"Form54 s without acceleration or a change of speed",
         {{"v0", "5"}, {"a", "0"}, {"v", "5"}}, {}, "s", kInvalidOperationBox},
        {"Form54 a over no displacement", {{"s", "0"}, {"v0", "5"}, {"v", "10"}}, {}, "a",
         kDivisionBox},
    });
}

// From h = g·t²/2: 9,8 · 9 / 2 = 44,1, and back, t = √(2 · 80 / 10) = 4. Zero is treated by
// quantity: a time or a g of zero is refused, while the sentence for the height speaks just of
// negative values.
TEST(Grade9, FreeFall) {
    Solve("Form55", {
        {"Form55 h of a fall of 3 с at 9,8 м/с²", {{"g", "9,8"}, {"t", "3"}}, {}, "h", Writes("44,1")},
        {"Form55 h in км of a fall of 20 с at 10 м/с²", {{"g", "10"}, {"t", "20"}}, {{"h", "км"}},
         "h", Writes("2")},
        {"Form55 t of a fall from 80 м at 10 м/с²", {{"h", "80"}, {"g", "10"}}, {}, "t", Writes("4")},
        {"Form55 t of a fall on the Moon from 20 м at 1,6 м/с²", {{"h", "20"}, {"g", "1,6"}}, {},
         "t", Writes("5")},
        {"Form55 g from a fall of 4,9 м in 1 с", {{"h", "4,9"}, {"t", "1"}}, {}, "g", Writes("9,8")},
        {"Form55 a fall of no time", {{"g", "10"}, {"t", "0"}}, {}, "h",
         Refuses("Время падения должно быть больше нуля.")},
        {"Form55 a negative height in км", {{"h", "-1"}, {"g", "10"}}, {{"h", "км"}}, "t",
         Refuses("Высота не может быть отрицательной.")},
        {"Form55 g of 0", {{"h", "5"}, {"g", "0"}}, {}, "t",
         Refuses("Ускорение свободного падения должно быть больше нуля.")},
    });
}

// From v = √(2·g·h): √(2 · 10 · 20) = 20 м/с, which is 72 in км/ч. Unlike Form55, a height of zero
// is refused here, with a sentence of its own, so the two dialogs cannot share one height check.
TEST(Grade9, SpeedAfterAFall) {
    Solve("Form56", {
        {"Form56 v after a fall from 20 м at 10 м/с²", {{"g", "10"}, {"h", "20"}}, {}, "v",
         Writes("20")},
        {"Form56 the same v in км/ч", {{"g", "10"}, {"h", "20"}}, {{"v", "км/ч"}}, "v", Writes("72")},
        {"Form56 h in км from 72 км/ч at 10 м/с²", {{"v", "72"}, {"g", "10"}},
         {{"v", "км/ч"}, {"h", "км"}}, "h", Writes("0,02")},
        {"Form56 g from 4 м/с after 0,8 м", {{"v", "4"}, {"h", "0,8"}}, {}, "g", Writes("10")},
        {"Form56 a fall from no height", {{"g", "10"}, {"h", "0"}}, {}, "v",
         Refuses("Высота падения должна быть больше нуля.")},
        {"Form56 a negative speed", {{"v", "-5"}, {"g", "10"}}, {}, "h",
         Refuses("Скорость не может быть отрицательной.")},
    });
}

// v = 2·π·R/T with π at full precision: using 3,14 would make the period of the wheel exactly 1
// and not 1,00050721451904. The long answers show that a field gets up to 15 significant digits;
// the worked solution of the same equator problem rounds to 465.
TEST(Grade9, SpeedOnACircle) {
    Solve("Form57", {
        {"Form57 v of a point of the equator: R 6400 км, T 24 ч", {{"R", "6400"}, {"T", "24"}},
         {{"R", "км"}, {"T", "ч"}}, "v", Writes("465,421133865155")},
        {"Form57 T of a wheel's rim of 50 см at 3,14 м/с", {{"v", "3,14"}, {"R", "50"}},
         {{"R", "см"}}, "T", Writes("1,00050721451904")},
        {"Form57 R from 10 м/с and 2 с a turn", {{"v", "10"}, {"T", "2"}}, {}, "R",
         Writes("3,18309886183791")},
        {"Form57 R of 0", {{"R", "0"}, {"T", "2"}}, {}, "v",
         Refuses("Радиус окружности должен быть больше нуля.")},
        {"Form57 a negative period", {{"v", "10"}, {"T", "-1"}}, {}, "R",
         Refuses("Период обращения должен быть больше нуля.")},
        {"Form57 no speed", {{"v", "0"}, {"R", "5"}}, {}, "T",
         Refuses("Скорость движения по окружности должна быть больше нуля.")},
    });
}

// T = t/N, so one minute and 30 oscillations give 60/30 = 2. N is an ordinary number and is not
// rounded: 10 с at a period of 4 с must stay 2,5.
TEST(Grade9, PeriodOfOscillation) {
    Solve("Form58", {
        {"Form58 T of 30 oscillations in 1 мин", {{"t", "1"}, {"N", "30"}}, {{"t", "мин"}}, "T",
         Writes("2")},
        {"Form58 N in 10 с at T 0,5 с", {{"T", "0,5"}, {"t", "10"}}, {}, "N", Writes("20")},
        {"Form58 N need not be whole: 10 с at T 4 с", {{"T", "4"}, {"t", "10"}}, {}, "N",
         Writes("2,5")},
        {"Form58 t in мин of 150 oscillations of 2 с", {{"T", "2"}, {"N", "150"}}, {{"t", "мин"}},
         "t", Writes("5")},
        {"Form58 no oscillations", {{"t", "10"}, {"N", "0"}}, {}, "T",
         Refuses("Число колебаний должно быть больше нуля.")},
        {"Form58 no time", {{"t", "0"}, {"N", "10"}}, {}, "T",
         Refuses("Время колебаний должно быть больше нуля.")},
        {"Form58 a negative period", {{"T", "-2"}, {"t", "10"}}, {}, "N",
         Refuses("Период колебаний должен быть больше нуля.")},
    });
}

// ν = N/t, the inverse of Form58. The кГц cases go both ways: 1000/2 = 500 Гц is written as 0,5,
// and a typed 0,5 has to count as 500 to give N = 1000 in 2 с.
TEST(Grade9, FrequencyOfOscillation) {
    Solve("Form59", {
        {"Form59 ν of 120 oscillations in 1 мин", {{"N", "120"}, {"t", "1"}}, {{"t", "мин"}}, "ν",
         Writes("2")},
        {"Form59 ν in кГц of 1000 oscillations in 2 с", {{"N", "1000"}, {"t", "2"}},
         {{"ν", "кГц"}}, "ν", Writes("0,5")},
        {"Form59 N at 0,5 кГц in 2 с", {{"ν", "0,5"}, {"t", "2"}}, {{"ν", "кГц"}}, "N",
         Writes("1000")},
        {"Form59 t of 600 oscillations at 50 Гц", {{"ν", "50"}, {"N", "600"}}, {}, "t",
         Writes("12")},
        {"Form59 no frequency", {{"ν", "0"}, {"N", "600"}}, {}, "t",
         Refuses("Частота колебаний должна быть больше нуля.")},
        {"Form59 a negative count", {{"N", "-1"}, {"t", "2"}}, {}, "ν",
         Refuses("Число колебаний должно быть больше нуля.")},
        {"Form59 no time", {{"N", "10"}, {"t", "0"}}, {}, "ν",
         Refuses("Время колебаний должно быть больше нуля.")},
    });
}

// v = λ·ν. The radio wave needs both prefixes converted: 3·10⁸ м/с over 10⁸ Гц gives 3 м, where
// the bare numbers would give 3000. For the sound, 340/500 = 0,68 м is written as 68 in см.
TEST(Grade9, SpeedOfAWave) {
    Solve("Form60", {
        {"Form60 v of a sound of 1,7 м at 200 Гц", {{"λ", "1,7"}, {"ν", "200"}}, {}, "v",
         Writes("340")},
        {"Form60 λ of a radio wave at 300000 км/с and 100 МГц", {{"v", "300000"}, {"ν", "100"}},
         {{"v", "км/с"}, {"ν", "МГц"}}, "λ", Writes("3")},
        {"Form60 λ in см of a sound at 340 м/с and 500 Гц", {{"v", "340"}, {"ν", "500"}},
         {{"λ", "см"}}, "λ", Writes("68")},
        {"Form60 ν of a wave of 68 см at 340 м/с", {{"v", "340"}, {"λ", "68"}}, {{"λ", "см"}}, "ν",
         Writes("500")},
        {"Form60 a wave of no length", {{"v", "340"}, {"λ", "0"}}, {}, "ν",
         Refuses("Длина волны должна быть больше нуля.")},
        {"Form60 a negative frequency", {{"v", "340"}, {"ν", "-1"}}, {}, "λ",
         Refuses("Частота колебаний должна быть больше нуля.")},
        {"Form60 a wave that does not travel", {{"v", "0"}, {"ν", "50"}}, {}, "λ",
         Refuses("Скорость волны должна быть больше нуля.")},
    });
}

// v = (m₁·v₁ + m₂·v₂)/(m₁ + m₂), with velocities signed along one axis: (50 · 4 − 30 · 2)/80 =
// 1,75. Solving for a mass divides by a difference of velocities, m₁ = m₂·(v − v₂)/(v₁ − v). A
// common velocity of 3 outside 1 and 2 gives 1/(−2) = −0,5, refused as a mass. With v equal to v₁
// the divisor is zero, and that stays a division failure with no sentence.
TEST(Grade9, ConservationOfMomentum) {
    Solve("Form61", {
        {"Form61 v of a 30 т wagon at 1,5 м/с coupling with a 20 т one at rest",
         {{"m1", "30"}, {"v1", "1,5"}, {"m2", "20"}, {"v2", "0"}}, {{"m1", "т"}, {"m2", "т"}}, "v",
         Writes("0,9")},
        {"Form61 the same v in км/ч", {{"m1", "30"}, {"v1", "1,5"}, {"m2", "20"}, {"v2", "0"}},
         {{"m1", "т"}, {"m2", "т"}, {"v", "км/ч"}}, "v", Writes("3,24")},
        {"Form61 v of a boy of 50 кг at 4 м/с jumping onto a cart of 30 кг coming at −2 м/с",
         {{"m1", "50"}, {"v1", "4"}, {"m2", "30"}, {"v2", "-2"}}, {}, "v", Writes("1,75")},
        {"Form61 v of 2 кг at 3 м/с meeting 4 кг at −3 м/с: against the axis",
         {{"m1", "2"}, {"v1", "3"}, {"m2", "4"}, {"v2", "-3"}}, {}, "v", Writes("-1")},
        {"Form61 m1 in т of the wagon", {{"v1", "1,5"}, {"m2", "20"}, {"v2", "0"}, {"v", "0,9"}},
         {{"m1", "т"}, {"m2", "т"}}, "m1", Writes("30")},
        {"Form61 v1 of the boy", {{"m1", "50"}, {"m2", "30"}, {"v2", "-2"}, {"v", "1,75"}}, {},
         "v1", Writes("4")},
        {"Form61 m2 of the cart", {{"m1", "50"}, {"v1", "4"}, {"v2", "-2"}, {"v", "1,75"}}, {},
         "m2", Writes("30")},
        {"Form61 v2 of the body met head-on", {{"m1", "2"}, {"v1", "3"}, {"m2", "4"}, {"v", "-1"}},
         {}, "v2", Writes("-3")},
        {"Form61 m1 where the common velocity is not between the bodies'",
         {{"v1", "1"}, {"m2", "1"}, {"v2", "2"}, {"v", "3"}}, {}, "m1",
         Refuses("Масса первого тела должна быть больше нуля.")},
        {"Form61 m2 where the common velocity is not between the bodies'",
         {{"m1", "1"}, {"v1", "1"}, {"v2", "2"}, {"v", "3"}}, {}, "m2",
         Refuses("Масса второго тела должна быть больше нуля.")},
        {"Form61 a body of no mass", {{"m1", "2"}, {"v1", "3"}, {"m2", "0"}, {"v2", "1"}}, {}, "v",
         Refuses("Масса второго тела должна быть больше нуля.")},
        {"Form61 m1 where the bodies move on at the first one's velocity",
         {{"v1", "2"}, {"m2", "1"}, {"v2", "1"}, {"v", "2"}}, {}, "m1", kDivisionBox},
    });
}

TEST(Grade9, AmpereForce) {
    Solve("Form62", {
        {"Form62 F on 20 см in 0,5 Тл at 2 А", {{"B", "0,5"}, {"I", "2"}, {"l", "20"}},
         {{"l", "см"}}, "FA", Writes("0,2")},
        {"Form62 the same F in мН", {{"B", "0,5"}, {"I", "2"}, {"l", "20"}},
         {{"l", "см"}, {"FA", "мН"}}, "FA", Writes("200")},
        {"Form62 B in мТл from 50 мН on 10 см at 5 А", {{"FA", "50"}, {"I", "5"}, {"l", "10"}},
         {{"FA", "мН"}, {"l", "см"}, {"B", "мТл"}}, "B", Writes("100")},
        {"Form62 I in мА from 0,15 Н in 0,3 Тл over 0,5 м",
         {{"FA", "0,15"}, {"B", "0,3"}, {"l", "0,5"}}, {{"I", "мА"}}, "I", Writes("1000")},
        {"Form62 l in см from 0,2 Н in 0,5 Тл at 2 А", {{"FA", "0,2"}, {"B", "0,5"}, {"I", "2"}},
         {{"l", "см"}}, "l", Writes("20")},
        {"Form62 no current", {{"B", "0,5"}, {"I", "0"}, {"l", "1"}}, {}, "FA",
         Refuses("Сила тока должна быть больше нуля.")},
        {"Form62 a negative force", {{"FA", "-1"}, {"I", "2"}, {"l", "1"}}, {}, "B",
         Refuses("Сила Ампера не может быть отрицательной.")},
        {"Form62 no field", {{"FA", "1"}, {"B", "0"}, {"l", "1"}}, {}, "I",
         Refuses("Индукция магнитного поля должна быть больше нуля.")},
        {"Form62 a conductor of no length", {{"FA", "1"}, {"B", "1"}, {"l", "0"}}, {}, "I",
         Refuses("Длина проводника должна быть больше нуля.")},
    });
}

// An area unit converts by the square of the length factor: 50 см² is 0,005 м², not 0,5, so Ф =
// 0,2 · 0,005 = 0,001 Вб. Units are picked under the spelling with a caret, см^2, while the worked
// solution prints см².
TEST(Grade9, MagneticFlux) {
    Solve("Form63", {
        {"Form63 Ф through 50 см² in 0,2 Тл", {{"B", "0,2"}, {"S", "50"}}, {{"S", "см^2"}}, "Ф",
         Writes("0,001")},
        {"Form63 the same Ф in мВб", {{"B", "0,2"}, {"S", "50"}}, {{"S", "см^2"}, {"Ф", "мВб"}},
         "Ф", Writes("1")},
        {"Form63 B from 2 мВб through 100 см²", {{"Ф", "2"}, {"S", "100"}},
         {{"Ф", "мВб"}, {"S", "см^2"}}, "B", Writes("0,2")},
        {"Form63 S in см² from 0,5 Вб in 2,5 Тл", {{"Ф", "0,5"}, {"B", "2,5"}}, {{"S", "см^2"}},
         "S", Writes("2000")},
        {"Form63 a surface of no area", {{"B", "0,2"}, {"S", "0"}}, {}, "Ф",
         Refuses("Площадь должна быть больше нуля.")},
        {"Form63 a negative flux", {{"Ф", "-1"}, {"S", "1"}}, {}, "B",
         Refuses("Магнитный поток не может быть отрицательным.")},
        {"Form63 no field", {{"Ф", "1"}, {"B", "0"}}, {}, "S",
         Refuses("Индукция магнитного поля должна быть больше нуля.")},
    });
}

// v = √(g·R): 10 · 6400000 = 64000000, whose root is 8000 м/с, or 8 in км/с. Backwards, g =
// 7900²/6400000 = 9,7515625, which must appear unrounded in the field.
TEST(Grade9, FirstCosmicSpeed) {
    Solve("Form64", {
        {"Form64 v in км/с of the Earth: g 10 м/с², R 6400 км", {{"g", "10"}, {"R", "6400"}},
         {{"R", "км"}, {"v", "км/с"}}, "v", Writes("8")},
        {"Form64 v of the Moon: g 1,6 м/с², R 1700 км", {{"g", "1,6"}, {"R", "1700"}},
         {{"R", "км"}}, "v", Writes("1649,24225024706")},
        {"Form64 R in км from 8 км/с at 10 м/с²", {{"v", "8"}, {"g", "10"}},
         {{"v", "км/с"}, {"R", "км"}}, "R", Writes("6400")},
        {"Form64 g from 7,9 км/с and R 6400 км", {{"v", "7,9"}, {"R", "6400"}},
         {{"v", "км/с"}, {"R", "км"}}, "g", Writes("9,7515625")},
        {"Form64 g of 0", {{"g", "0"}, {"R", "6400"}}, {}, "v",
         Refuses("Ускорение свободного падения должно быть больше нуля.")},
        {"Form64 a negative radius in км", {{"v", "8"}, {"R", "-6400"}}, {{"R", "км"}}, "g",
         Refuses("Радиус планеты должен быть больше нуля.")},
        {"Form64 a negative speed", {{"v", "-1"}, {"g", "10"}}, {}, "R",
         Refuses("Скорость не может быть отрицательной.")},
    });
}

// One field is typed and the other found, as c is a constant of the dialog: 0,001 · (3·10⁸)² =
// 9·10¹³ Дж. The field spells this out in plain digits, whereas the worked solution uses a power
// of ten. The sentences for mass and energy forbid negative values and do not mention zero.
TEST(Grade9, RestEnergy) {
    Solve("Form65", {
        {"Form65 E of 1 г", {{"m", "1"}}, {{"m", "г"}}, "E", Writes("90000000000000")},
        {"Form65 the same E in ГДж", {{"m", "1"}}, {{"m", "г"}, {"E", "ГДж"}}, "E", Writes("90000")},
        {"Form65 m in г from 180000 ГДж", {{"E", "180000"}}, {{"E", "ГДж"}, {"m", "г"}}, "m",
         Writes("2")},
        {"Form65 a negative mass", {{"m", "-1"}}, {}, "E",
         Refuses("Масса не может быть отрицательной.")},
        {"Form65 a negative energy", {{"E", "-5"}}, {}, "m",
         Refuses("Энергия покоя не может быть отрицательной.")},
    });
}

// E = h·ν with h built in: 6,63·10⁻³⁴ · 5·10¹⁴ = 3,315·10⁻¹⁹. So small a number is written in the
// field with an exponent and a decimal comma, and the second case types that very text back, so a
// written answer must also be readable as input. Zero is refused for the frequency.
TEST(Grade9, PhotonEnergy) {
    Solve("Form66", {
        {"Form66 E of a photon of 5·10¹⁴ Гц", {{"ν", "500000000000000"}}, {}, "E",
         Writes("3,315E-19")},
        {"Form66 ν of a photon of 3,315·10⁻¹⁹ Дж", {{"E", "3,315E-19"}}, {}, "ν",
         Writes("500000000000000")},
        {"Form66 no frequency", {{"ν", "0"}}, {}, "E",
         Refuses("Частота излучения должна быть больше нуля.")},
        {"Form66 a negative energy", {{"E", "-1"}}, {}, "ν",
         Refuses("Энергия фотона должна быть больше нуля.")},
    });
}

// One school problem per dialog, as the worked solution writes it out; "~" stands for the
// no-break space between a number and its unit.
struct Worked {
    // The row carries no target and no expected field text, since the numbers are covered by the
    // cases above; just the solution's wording is compared.
    const char *name;
    const char *form;
    Texts fields;
    Texts units;
    const char *plain;
};

// The three Form54 texts differ by branch: the positive root shows the line v² = … before it, the
// negative root goes straight to the formula with the minus. Negative values are bracketed when
// substituted after an operator or squared, as in 2 · (−5 м/с²). A rounded result is marked with ≈
// in the last two lines: 6,63 · 6 = 39,78 becomes 3,98·10⁻¹⁹. Constants such as c and h are listed
// as given, but g in Form55 is there because it was typed. In Form66 the frequency is typed as
// 6e14 and printed as 6·10¹⁴.
const Worked kWorked[] = {
    {"Form54 s of a car braking from 72 км/ч to rest", "Form54",
     {{"v0", "72"}, {"a", "-5"}, {"v", "0"}}, {{"v0", "км/ч"}},
     R"(Дано:
v₀ = 72~км/ч
a = −5~м/с²
v = 0~м/с
СИ:
v₀ = 20~м/с
Найти:
s — ?
Решение:
s = (v² − v₀²)/(2·a)
s = ((0~м/с)² − (20~м/с)²) / (2 · (−5~м/с²)) = 40~м
Ответ: s = 40~м)"},
    {"Form54 v of a stone thrown up, 15 м up: the square written first", "Form54",
     {{"s", "15"}, {"v0", "20"}, {"a", "-10"}}, {},
     R"(Дано:
s = 15~м
v₀ = 20~м/с
a = −10~м/с²
Найти:
v — ?
Решение:
s = (v² − v₀²)/(2·a)
v² = v₀² + 2·a·s
v = √(v₀² + 2·a·s)
v = √((20~м/с)² + 2 · (−10~м/с²) · 15~м) = 10~м/с
Ответ: v = 10~м/с)"},
    {"Form54 v of the stone 25 м below its start: the negative root", "Form54",
     {{"s", "-25"}, {"v0", "20"}, {"a", "-10"}}, {},
     R"(Дано:
s = −25~м
v₀ = 20~м/с
a = −10~м/с²
Найти:
v — ?
Решение:
s = (v² − v₀²)/(2·a)
v = −√(v₀² + 2·a·s)
v = −√((20~м/с)² + 2 · (−10~м/с²) · (−25~м)) = −30~м/с
Ответ: v = −30~м/с)"},
    {"Form55 h of a fall of 3 с", "Form55", {{"g", "9,8"}, {"t", "3"}}, {},
     R"(Дано:
g = 9,8~м/с²
t = 3~с
Найти:
h — ?
Решение:
h = g·t²/2
h = 9,8~м/с² · (3~с)² / 2 = 44,1~м
Ответ: h = 44,1~м)"},
    {"Form56 v in км/ч after a fall from 20 м", "Form56", {{"g", "10"}, {"h", "20"}},
     {{"v", "км/ч"}},
     R"(Дано:
g = 10~м/с²
h = 20~м
Найти:
v — ?
Решение:
v = √(2·g·h)
v = √(2 · 10~м/с² · 20~м) = 20~м/с = 72~км/ч
Ответ: v = 72~км/ч)"},
    {"Form57 v of a point of the equator", "Form57", {{"R", "6400"}, {"T", "24"}},
     {{"R", "км"}, {"T", "ч"}},
     R"(Дано:
R = 6400~км
T = 24~ч
СИ:
R = 6,4·10⁶~м
T = 8,64·10⁴~с
Найти:
v — ?
Решение:
v = 2·π·R/T
v = 2 · π · (6,4·10⁶~м) / (8,64·10⁴~с) ≈ 465~м/с
Ответ: v ≈ 465~м/с)"},
    {"Form58 T of 30 oscillations in 1 мин", "Form58", {{"t", "1"}, {"N", "30"}},
     {{"t", "мин"}},
     R"(Дано:
t = 1~мин
N = 30~колебаний
СИ:
t = 60~с
Найти:
T — ?
Решение:
T = t/N
T = 60~с / 30~колебаний = 2~с
Ответ: T = 2~с)"},
    {"Form59 ν in кГц of 1000 oscillations in 2 с", "Form59", {{"N", "1000"}, {"t", "2"}},
     {{"ν", "кГц"}},
     R"(Дано:
N = 1000~колебаний
t = 2~с
Найти:
ν — ?
Решение:
ν = N/t
ν = 1000~колебаний / 2~с = 500~Гц = 0,5~кГц
Ответ: ν = 0,5~кГц)"},
    {"Form60 λ of a radio wave", "Form60", {{"v", "300000"}, {"ν", "100"}},
     {{"v", "км/с"}, {"ν", "МГц"}},
     R"(Дано:
v = 300000~км/с
ν = 100~МГц
СИ:
v = 3·10⁸~м/с
ν = 1·10⁸~Гц
Найти:
λ — ?
Решение:
v = λ·ν
λ = v/ν
λ = 3·10⁸~м/с / (1·10⁸~Гц) = 3~м
Ответ: λ = 3~м)"},
    {"Form61 v of coupled wagons", "Form61",
     {{"m1", "30"}, {"v1", "1,5"}, {"m2", "20"}, {"v2", "0"}}, {{"m1", "т"}, {"m2", "т"}},
     R"(Дано:
m₁ = 30~т
v₁ = 1,5~м/с
m₂ = 20~т
v₂ = 0~м/с
СИ:
m₁ = 3·10⁴~кг
m₂ = 2·10⁴~кг
Найти:
v — ?
Решение:
m₁·v₁ + m₂·v₂ = (m₁ + m₂)·v
v = (m₁·v₁ + m₂·v₂)/(m₁ + m₂)
v = (3·10⁴~кг · 1,5~м/с + 2·10⁴~кг · 0~м/с) / (3·10⁴~кг + 2·10⁴~кг) = 0,9~м/с
Ответ: v = 0,9~м/с)"},
    {"Form62 F in мН on 20 см", "Form62", {{"B", "0,5"}, {"I", "2"}, {"l", "20"}},
     {{"l", "см"}, {"FA", "мН"}},
     R"(Дано:
B = 0,5~Тл
I = 2~А
l = 20~см
СИ:
l = 0,2~м
Найти:
FА — ?
Решение:
FА = B·I·l
FА = 0,5~Тл · 2~А · 0,2~м = 0,2~Н = 200~мН
Ответ: FА = 200~мН)"},
    {"Form63 Ф in мВб through 50 см²", "Form63", {{"B", "0,2"}, {"S", "50"}},
     {{"S", "см^2"}, {"Ф", "мВб"}},
     R"(Дано:
B = 0,2~Тл
S = 50~см²
СИ:
S = 0,005~м²
Найти:
Ф — ?
Решение:
Ф = B·S
Ф = 0,2~Тл · 0,005~м² = 0,001~Вб = 1~мВб
Ответ: Ф = 1~мВб)"},
    {"Form64 v in км/с of the Earth", "Form64", {{"g", "10"}, {"R", "6400"}},
     {{"R", "км"}, {"v", "км/с"}},
     R"(Дано:
g = 10~м/с²
R = 6400~км
СИ:
R = 6,4·10⁶~м
Найти:
v — ?
Решение:
v = √(g·R)
v = √(10~м/с² · (6,4·10⁶~м)) = 8000~м/с = 8~км/с
Ответ: v = 8~км/с)"},
    {"Form65 E in ГДж of 1 г", "Form65", {{"m", "1"}}, {{"m", "г"}, {"E", "ГДж"}},
     R"(Дано:
m = 1~г
c = 3·10⁸~м/с
СИ:
m = 0,001~кг
Найти:
E — ?
Решение:
E = m·c²
E = 0,001~кг · (3·10⁸~м/с)² = 9·10¹³~Дж = 9·10⁴~ГДж
Ответ: E = 9·10⁴~ГДж)"},
    {"Form66 E of a photon of 6·10¹⁴ Гц", "Form66", {{"ν", "6e14"}}, {},
     R"(Дано:
ν = 6·10¹⁴~Гц
h = 6,63·10⁻³⁴~Дж·с
Найти:
E — ?
Решение:
E = h·ν
E = 6,63·10⁻³⁴~Дж·с · (6·10¹⁴~Гц) ≈ 3,98·10⁻¹⁹~Дж
Ответ: E ≈ 3,98·10⁻¹⁹~Дж)"},
};

// Here the ASSERT sits in the test body, so a row without a solution ends the whole table, unlike
// the cases run through SolveCase.
TEST(Grade9, WorkedSolutions) {
    for (const Worked &w : kWorked) {
        SCOPED_TRACE(w.name);
        const DialogTable &table = *FindTable(w.form);
        Entries entries = Filled(table, w.fields, w.units);
        const PassOutcome outcome = SolvePass(table, entries, kComma);
        // Also catches a pass that failed, as there would be no solution to show. It must precede
        // the next line, which dereferences offered.
        ASSERT_TRUE(outcome.offered) << "no solution offered";
        // Compares the full text at once, so a change to a shared rule of layout or number format
        // shows up in many rows together, while a change to one dialog's formula shows up in its
        // own.
        EXPECT_EQ(outcome.offered->write().plain, NoBreak(w.plain));
    }
}

}  // namespace

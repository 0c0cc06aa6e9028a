// The dialogs of "Формулы 7" solved for each of their quantities with the numbers of school
// problems, and the values each refuses as not physical, with its sentence.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "entries.h"
#include "formulas/registry.h"

namespace {

using namespace formulas;
using namespace formulas::testing;

// Picks the branch of the switch in the first test, and with it which parts of the pass's outcome
// are checked. A refusal and a division by zero both arrive as outcome.failure; they differ in the
// exception held there, so a case marked with the wrong one of the two fails.
enum class Outcome {
    Writes,         // the target's field gets the text
    // Covers values typed in and values worked out. In Form34 a mass of -5 is refused as it
    // stands, while a mass of 0 is accepted and the density that follows from it, 0/2 = 0, is what
    // gets refused, with the sentence about density.
    Refuses,        // the pass ends with the sentence
    // For a divisor that may physically be zero, so no sentence forbids it: a pressure of 0 is
    // accepted in Form35, but S = F/p then has nothing to divide by. A divisor that must be
    // positive, such as the density in Form34, belongs under Refuses instead.
    DividesByZero,  // the pass ends with the division box
};

// The rows below fill this by position, so the order of the members is part of every row: a new
// member goes at the end with a default, or all rows change. The text stands last so that a row
// can leave it out.
struct Case {
    // All rows run inside one test, so this text is what tells a failing row from its neighbours
    // in the report. It uses the printed symbols, such as Δl, where the members below use the ids,
    // such as dl.
    const char *name;
    const char *dialog;
    // The keys are symbol ids, matched by FindQuantity. An id the table lacks is reported as a
    // failure by RowOf and its text lands in row 0, so further failures of the same row may only
    // follow from that. If an id is given twice, the later text wins.
    Texts fields;  // by symbol; the target's field is left empty
    // Spelled as in the unit boxes, with a caret: "см^3", not "см³". The target may be named here
    // although its field stays empty, and its unit decides the number expected: the same aluminium
    // gives 2,7 with ρ in г/см^3 and 2700 with no units chosen.
    Texts units;   // by symbol; the other boxes stay empty, in the working unit
    // Used only to check the row and its result. It is not handed to SolvePass, which has to find
    // from the entries what to solve for.
    const char *target;
    Outcome outcome;
    // Compared in full, character by character. For Writes it is the number alone, with a decimal
    // comma and no unit. Rows that expect DividesByZero omit it, because that branch does not read
    // it.
    const char *text = "";  // the text written or the refusal's sentence
};

// Form42 shows how refusals reach beyond the typed numbers. For t₁ with vср = 10, paths of 300 and
// 500 and t₂ = 100, the result would be 800/10 − 100 = −20 с, so it is refused as a negative time.
// A total time of zero is refused even when solving for s₁, where vср·(t₁ + t₂) − s₂ divides by
// nothing.
const Case kCases[] = {
    // A piece of aluminium: 540 г, 200 см³.
    {"Form34 ρ from m in г and V in см³", "Form34", {{"m", "540"}, {"V", "200"}},
     {{"ρ", "г/см^3"}, {"m", "г"}, {"V", "см^3"}}, "ρ", Outcome::Writes, "2,7"},
    {"Form34 ρ in кг/м³ from m in кг and V in м³", "Form34", {{"m", "0,54"}, {"V", "0,0002"}},
     {}, "ρ", Outcome::Writes, "2700"},
    // A steel beam of 0,5 м³.
    {"Form34 m in т from ρ in кг/м³ and V in м³", "Form34", {{"ρ", "7800"}, {"V", "0,5"}},
     {{"m", "т"}}, "m", Outcome::Writes, "3,9"},
    // 355 г of petrol.
    {"Form34 V in л from ρ in г/см³ and m in г", "Form34", {{"ρ", "0,71"}, {"m", "355"}},
     {{"ρ", "г/см^3"}, {"m", "г"}, {"V", "л"}}, "V", Outcome::Writes, "0,5"},
    {"Form34 a negative mass", "Form34", {{"m", "-5"}, {"V", "2"}}, {}, "ρ", Outcome::Refuses,
     "Масса не может быть отрицательной."},
    {"Form34 a volume of zero", "Form34", {{"m", "5"}, {"V", "0"}}, {}, "ρ", Outcome::Refuses,
     "Объём должен быть больше нуля."},
    {"Form34 a density of zero, by which V divides", "Form34", {{"ρ", "0"}, {"m", "5"}}, {}, "V",
     Outcome::Refuses, "Плотность должна быть больше нуля."},
    {"Form34 no mass gives no density", "Form34", {{"m", "0"}, {"V", "2"}}, {}, "ρ",
     Outcome::Refuses, "Плотность должна быть больше нуля."},

    // A boy presses on the floor with 600 Н on 300 см².
    {"Form35 p in кПа from F in Н and S in см²", "Form35", {{"F", "600"}, {"S", "300"}},
     {{"p", "кПа"}, {"S", "см^2"}}, "p", Outcome::Writes, "20"},
    {"Form35 F in кН from p in кПа and S in м²", "Form35", {{"p", "5"}, {"S", "1,5"}},
     {{"p", "кПа"}, {"F", "кН"}}, "F", Outcome::Writes, "7,5"},
    {"Form35 S in см² from p in кПа and F in Н", "Form35", {{"p", "20"}, {"F", "600"}},
     {{"p", "кПа"}, {"S", "см^2"}}, "S", Outcome::Writes, "300"},
    {"Form35 an area of zero", "Form35", {{"F", "600"}, {"S", "0"}}, {}, "p", Outcome::Refuses,
     "Площадь опоры должна быть больше нуля."},
    {"Form35 a negative force", "Form35", {{"F", "-600"}, {"S", "2"}}, {}, "p", Outcome::Refuses,
     "Сила не может быть отрицательной."},
    {"Form35 a negative pressure", "Form35", {{"p", "-1"}, {"S", "2"}}, {}, "F", Outcome::Refuses,
     "Давление не может быть отрицательным."},
    {"Form35 S from no pressure", "Form35", {{"p", "0"}, {"F", "600"}}, {}, "S",
     Outcome::DividesByZero},

    // Sea water at 10 м.
    {"Form36 p in кПа from ρ in кг/м³ and h in м", "Form36", {{"ρ", "1030"}, {"h", "10"}},
     {{"p", "кПа"}}, "p", Outcome::Writes, "100,94"},
    // Kerosene: 6272 Па at 80 см.
    {"Form36 ρ in г/см³ from p in Па and h in см", "Form36", {{"p", "6272"}, {"h", "80"}},
     {{"ρ", "г/см^3"}, {"h", "см"}}, "ρ", Outcome::Writes, "0,8"},
    {"Form36 h in см from p in кПа and ρ in кг/м³", "Form36", {{"p", "49"}, {"ρ", "1000"}},
     {{"p", "кПа"}, {"h", "см"}}, "h", Outcome::Writes, "500"},
    {"Form36 a negative depth", "Form36", {{"ρ", "1000"}, {"h", "-2"}}, {}, "p", Outcome::Refuses,
     "Глубина не может быть отрицательной."},
    {"Form36 a density of zero", "Form36", {{"p", "100"}, {"ρ", "0"}}, {}, "h", Outcome::Refuses,
     "Плотность должна быть больше нуля."},
    {"Form36 a negative pressure gives no depth", "Form36", {{"p", "-100"}, {"ρ", "1000"}}, {},
     "h", Outcome::Refuses, "Давление не может быть отрицательным."},

    // A body of 200 см³ in water.
    {"Form37 Fа in Н from ρ in кг/м³ and V in см³", "Form37", {{"ρ", "1000"}, {"V", "200"}},
     {{"V", "см^3"}}, "Fa", Outcome::Writes, "1,96"},
    {"Form37 ρ in кг/м³ from Fа in Н and V in см³", "Form37", {{"Fa", "1,568"}, {"V", "200"}},
     {{"V", "см^3"}}, "ρ", Outcome::Writes, "800"},
    {"Form37 V in л from Fа in Н and ρ in г/см³", "Form37", {{"Fa", "49"}, {"ρ", "1"}},
     {{"ρ", "г/см^3"}, {"V", "л"}}, "V", Outcome::Writes, "5"},
    {"Form37 a volume of zero", "Form37", {{"Fa", "49"}, {"V", "0"}}, {}, "ρ", Outcome::Refuses,
     "Объём должен быть больше нуля."},
    {"Form37 a negative force", "Form37", {{"Fa", "-49"}, {"ρ", "1000"}}, {}, "V",
     Outcome::Refuses, "Архимедова сила не может быть отрицательной."},
    {"Form37 a negative density", "Form37", {{"ρ", "-1000"}, {"V", "1"}}, {}, "Fa",
     Outcome::Refuses, "Плотность должна быть больше нуля."},

    // A spring of 40 Н/м stretched by 5 см.
    {"Form38 Fупр in Н from k and Δl in см", "Form38", {{"k", "40"}, {"dl", "5"}},
     {{"dl", "см"}}, "Fupr", Outcome::Writes, "2"},
    {"Form38 k from Fупр in Н and Δl in мм", "Form38", {{"Fupr", "4"}, {"dl", "8"}},
     {{"dl", "мм"}}, "k", Outcome::Writes, "500"},
    {"Form38 Δl in см from Fупр in Н and k", "Form38", {{"Fupr", "10"}, {"k", "500"}},
     {{"dl", "см"}}, "dl", Outcome::Writes, "2"},
    {"Form38 Fупр in кН", "Form38", {{"k", "100000"}, {"dl", "3"}}, {{"Fupr", "кН"}, {"dl", "см"}},
     "Fupr", Outcome::Writes, "3"},
    {"Form38 a negative elongation", "Form38", {{"k", "40"}, {"dl", "-3"}}, {}, "Fupr",
     Outcome::Refuses, "Удлинение пружины берётся по модулю и не может быть отрицательным."},
    {"Form38 a stiffness of zero", "Form38", {{"Fupr", "10"}, {"k", "0"}}, {}, "dl",
     Outcome::Refuses, "Жёсткость пружины должна быть больше нуля."},
    {"Form38 a negative force", "Form38", {{"Fupr", "-10"}, {"dl", "1"}}, {}, "k",
     Outcome::Refuses, "Сила упругости не может быть отрицательной."},

    // A sledge of 50 Н pulled over snow.
    {"Form39 Fтр in Н from μ and N in Н", "Form39", {{"μ", "0,3"}, {"N", "50"}}, {}, "Ftr",
     Outcome::Writes, "15"},
    {"Form39 μ from Fтр and N in кН", "Form39", {{"Ftr", "0,6"}, {"N", "2"}},
     {{"Ftr", "кН"}, {"N", "кН"}}, "μ", Outcome::Writes, "0,3"},
    {"Form39 N in кН from Fтр in Н and μ", "Form39", {{"Ftr", "12"}, {"μ", "0,02"}},
     {{"N", "кН"}}, "N", Outcome::Writes, "0,6"},
    {"Form39 a negative coefficient", "Form39", {{"μ", "-0,2"}, {"N", "50"}}, {}, "Ftr",
     Outcome::Refuses, "Коэффициент трения не может быть отрицательным."},
    {"Form39 a negative pressing force", "Form39", {{"Ftr", "12"}, {"N", "-50"}}, {}, "μ",
     Outcome::Refuses, "Сила нормального давления не может быть отрицательной."},
    {"Form39 a negative friction force", "Form39", {{"Ftr", "-12"}, {"μ", "0,3"}}, {}, "N",
     Outcome::Refuses, "Сила трения не может быть отрицательной."},
    {"Form39 N where there is no friction", "Form39", {{"Ftr", "12"}, {"μ", "0"}}, {}, "N",
     Outcome::DividesByZero},

    {"Form40 A in кДж from F in Н and s in км", "Form40", {{"F", "20"}, {"s", "3"}},
     {{"A", "кДж"}, {"s", "км"}}, "A", Outcome::Writes, "60"},
    {"Form40 F in Н from A in кДж and s in м", "Form40", {{"A", "1,2"}, {"s", "40"}},
     {{"A", "кДж"}}, "F", Outcome::Writes, "30"},
    {"Form40 s in км from A in кДж and F in кН", "Form40", {{"A", "500"}, {"F", "2,5"}},
     {{"A", "кДж"}, {"F", "кН"}, {"s", "км"}}, "s", Outcome::Writes, "0,2"},
    {"Form40 a negative work", "Form40", {{"A", "-5"}, {"s", "2"}}, {}, "F", Outcome::Refuses,
     "Работа не может быть отрицательной."},
    {"Form40 a negative path", "Form40", {{"F", "5"}, {"s", "-2"}}, {}, "A", Outcome::Refuses,
     "Путь не может быть отрицательным."},

    {"Form41 N in кВт from A in кДж and t in мин", "Form41", {{"A", "36"}, {"t", "1"}},
     {{"N", "кВт"}, {"A", "кДж"}, {"t", "мин"}}, "N", Outcome::Writes, "0,6"},
    {"Form41 A in кДж from N in кВт and t in ч", "Form41", {{"N", "2"}, {"t", "1"}},
     {{"N", "кВт"}, {"A", "кДж"}, {"t", "ч"}}, "A", Outcome::Writes, "7200"},
    {"Form41 t in мин from N in Вт and A in кДж", "Form41", {{"N", "500"}, {"A", "30"}},
     {{"A", "кДж"}, {"t", "мин"}}, "t", Outcome::Writes, "1"},
    {"Form41 a time of zero", "Form41", {{"A", "36"}, {"t", "0"}}, {}, "N", Outcome::Refuses,
     "Время должно быть больше нуля."},
    {"Form41 a negative power", "Form41", {{"N", "-500"}, {"A", "30"}}, {}, "t", Outcome::Refuses,
     "Мощность не может быть отрицательной."},
    {"Form41 no work takes no time", "Form41", {{"N", "500"}, {"A", "0"}}, {}, "t",
     Outcome::Refuses, "Время должно быть больше нуля."},

    // 2 км in 10 мин, then 4 км in 20 мин.
    {"Form42 vср in км/ч from paths in км and times in мин", "Form42",
     {{"s1", "2"}, {"s2", "4"}, {"t1", "10"}, {"t2", "20"}},
     {{"vsr", "км/ч"}, {"s1", "км"}, {"s2", "км"}, {"t1", "мин"}, {"t2", "мин"}}, "vsr",
     Outcome::Writes, "12"},
    {"Form42 s₁ in м from vср in м/с, s₂ and the times in с", "Form42",
     {{"vsr", "15"}, {"s2", "500"}, {"t1", "20"}, {"t2", "40"}}, {}, "s1", Outcome::Writes, "400"},
    {"Form42 s₂ in км from vср in км/ч and the times in мин", "Form42",
     {{"vsr", "36"}, {"s1", "0,5"}, {"t1", "1"}, {"t2", "1"}},
     {{"vsr", "км/ч"}, {"s1", "км"}, {"s2", "км"}, {"t1", "мин"}, {"t2", "мин"}}, "s2",
     Outcome::Writes, "0,7"},
    {"Form42 t₁ in с from vср, the paths in м and t₂", "Form42",
     {{"vsr", "10"}, {"s1", "300"}, {"s2", "500"}, {"t2", "30"}}, {}, "t1", Outcome::Writes, "50"},
    {"Form42 t₂ in мин from vср in км/ч, the paths in км and t₁ in мин", "Form42",
     {{"vsr", "54"}, {"s1", "3"}, {"s2", "6"}, {"t1", "4"}},
     {{"vsr", "км/ч"}, {"s1", "км"}, {"s2", "км"}, {"t1", "мин"}, {"t2", "мин"}}, "t2",
     Outcome::Writes, "6"},
    {"Form42 vср over a total time of zero", "Form42",
     {{"s1", "0"}, {"s2", "0"}, {"t1", "0"}, {"t2", "0"}}, {}, "vsr", Outcome::Refuses,
     "Общее время движения должно быть больше нуля."},
    {"Form42 s₁ over a total time of zero", "Form42",
     {{"vsr", "10"}, {"s2", "0"}, {"t1", "0"}, {"t2", "0"}}, {}, "s1", Outcome::Refuses,
     "Общее время движения должно быть больше нуля."},
    {"Form42 t₁ where no path leaves no time", "Form42",
     {{"vsr", "10"}, {"s1", "0"}, {"s2", "0"}, {"t2", "0"}}, {}, "t1", Outcome::Refuses,
     "Общее время движения должно быть больше нуля."},
    {"Form42 a negative path", "Form42", {{"s1", "-2"}, {"s2", "4"}, {"t1", "10"}, {"t2", "20"}},
     {}, "vsr", Outcome::Refuses, "Путь не может быть отрицательным."},
    {"Form42 a negative time", "Form42", {{"s1", "2"}, {"s2", "4"}, {"t1", "10"}, {"t2", "-5"}},
     {}, "vsr", Outcome::Refuses, "Время не может быть отрицательным."},
    {"Form42 t₁ that would come out negative", "Form42",
     {{"vsr", "10"}, {"s1", "300"}, {"s2", "500"}, {"t2", "100"}}, {}, "t1", Outcome::Refuses,
     "Время не может быть отрицательным."},
    {"Form42 s₂ that would come out negative", "Form42",
     {{"vsr", "1"}, {"s1", "300"}, {"t1", "10"}, {"t2", "10"}}, {}, "s2", Outcome::Refuses,
     "Путь не может быть отрицательным."},

    // A lever in balance: 40 Н on 60 см against the first force on 20 см.
    {"Form43 F₁ in Н from l₁ in см, F₂ and l₂ in см", "Form43",
     {{"l1", "20"}, {"F2", "40"}, {"l2", "60"}}, {{"l1", "см"}, {"l2", "см"}}, "F1",
     Outcome::Writes, "120"},
    {"Form43 l₁ in см from the forces in Н and l₂ in м", "Form43",
     {{"F1", "300"}, {"F2", "20"}, {"l2", "1,5"}}, {{"l1", "см"}}, "l1", Outcome::Writes, "10"},
    {"Form43 F₂ in Н from F₁ and the arms in см", "Form43", {{"F1", "4"}, {"l1", "15"}, {"l2", "10"}},
     {{"l1", "см"}, {"l2", "см"}}, "F2", Outcome::Writes, "6"},
    {"Form43 l₂ in м from F₁ in кН, l₁ in м and F₂ in Н", "Form43",
     {{"F1", "1,2"}, {"l1", "0,5"}, {"F2", "300"}}, {{"F1", "кН"}}, "l2", Outcome::Writes, "2"},
    {"Form43 an arm of zero", "Form43", {{"l1", "0"}, {"F2", "40"}, {"l2", "60"}}, {}, "F1",
     Outcome::Refuses, "Плечо силы должно быть больше нуля."},
    {"Form43 a negative force", "Form43", {{"F1", "4"}, {"l1", "15"}, {"F2", "-20"}}, {}, "l2",
     Outcome::Refuses, "Сила не может быть отрицательной."},
    {"Form43 l₂ against no force", "Form43", {{"F1", "4"}, {"l1", "15"}, {"F2", "0"}}, {}, "l2",
     Outcome::DividesByZero},
};

// Each row is built into entries, solved in one pass and judged by its expected outcome. A failed
// ASSERT leaves the whole test, so the rows after it do not run; a failed EXPECT or ADD_FAILURE
// lets the loop go on to the next row.
TEST(Grade7, SolvesEachQuantityAndRefusesWhatCannotBePhysical) {
    for (const Case &c : kCases) {
        // Attaches the row's name to every failure reported until the end of this iteration,
        // including those raised inside Filled and RowOf, which know only the table and the
        // symbol.
        SCOPED_TRACE(c.name);
        const DialogTable *table = FindTable(c.dialog);
        // Has to be fatal, since the table is dereferenced from here on.
        ASSERT_TRUE(table);
        // Kept in a variable because the failure messages below read the target's field from it
        // after the pass.
        Entries entries = Filled(*table, c.fields, c.units);
        // Guards the row itself: with the target's field filled in, the entries would no longer
        // say which quantity is to be found, and the outcome would prove nothing about this
        // target.
        ASSERT_TRUE(entries.fields[RowOf(*table, c.target)].empty()) << "the target is given";
        // kComma makes the comma the decimal separator, in line with texts such as "0,5" in the
        // rows. A refusal or a division by zero is handed back in the outcome, so the switch can
        // examine it after the pass has ended.
        const PassOutcome outcome = SolvePass(*table, entries, kComma);
        switch (c.outcome) {
        case Outcome::Writes:
            // Looked at before the written fields, so that an unexpected refusal is reported by
            // its sentence and not merely as a wrong count. ADD_FAILURE does not return, hence the
            // break, and the remaining rows still run.
            if (outcome.failure) {
                ADD_FAILURE() << Refusal(outcome.failure);
                break;
            }
            // Exactly one field may be written, even in Form42 with its five quantities. The check
            // is fatal because the next lines index the first element.
            ASSERT_EQ(outcome.written.size(), 1u);
            // Both sides count rows in the order of the table's quantities; RowOf takes the
            // distance from the start of that array.
            EXPECT_EQ(outcome.written[0].row, RowOf(*table, c.target));
            // The field gets the unrounded value: sea water at 10 м gives 1030 · 9,8 · 10 = 100940
            // Па, written as "100,94" in кПа, while the written solution of the same problem
            // rounds it to 101.
            EXPECT_EQ(outcome.written[0].text, c.text);
            break;
        case Outcome::Refuses:
            // Must be fatal: Refusal rethrows the pointer, and std::rethrow_exception requires one
            // that is not null.
            ASSERT_TRUE(outcome.failure) << "wrote " << entries.fields[RowOf(*table, c.target)];
            // This checks the kind of failure along with the sentence. For a numbers::Exception
            // that is not an ENotPhysical, Refusal puts "not refused but failed: " in front of the
            // message, so the comparison fails and shows what happened instead.
            EXPECT_EQ(Refusal(outcome.failure), c.text);
            // A refusal must leave nothing written, also when it is the computed result that was
            // refused and not an entry.
            EXPECT_TRUE(outcome.written.empty());
            break;
        case Outcome::DividesByZero:
            ASSERT_TRUE(outcome.failure) << "wrote " << entries.fields[RowOf(*table, c.target)];
            // Only the type is checked, not the message. An example is l₂ = F₁·l₁/F₂ in Form43,
            // which with F₂ = 0 becomes 4 · 15 / 0.
            EXPECT_THROW(std::rethrow_exception(outcome.failure), numbers::EZeroDivide);
            break;
        }
    }
}

// One school problem per dialog, solved and written out as in an exercise book; "~" stands
// for the no-break space between a number and its unit.
struct SolutionCase {
    const char *name;
    const char *dialog;
    // There is no target member here: the one quantity left out is the one to find. Form43 gives
    // l1, F2 and l2, so the solution looks for F₁. Constants are not given either, yet g appears
    // under "Дано" in Form36 and Form37.
    Texts fields;
    // These shape the solution's text. A given value in a unit other than the SI one gets a line
    // under "СИ:", and without such values the heading is absent, as in Form39. A unit chosen for
    // the target adds a last conversion instead: 2700 кг/м³ = 2,7 г/см³.
    Texts units;
    // The whole solution, where every line break and space counts. The raw strings therefore start
    // right after the bracket, continue at the left margin and end without a newline; indenting
    // them would change the expected text.
    const char *plain;
};

// The rows also fix how numbers are printed. Rounded values have three significant digits and "≈":
// 6000/1800 is ≈ 3,33 м/с, yet the next sign is "=", because the unrounded speed is exactly 12
// км/ч. 20000 becomes 2·10⁴ while 3000 stays plain. A value with a power of ten is bracketed after
// an operator, as in 0,54 кг / (2·10⁻⁴ м³), but not at the start, as in 3,6·10⁴ Дж / 60 с.
const SolutionCase kSolutions[] = {
    {"Form34 the density of aluminium", "Form34", {{"m", "540"}, {"V", "200"}},
     {{"ρ", "г/см^3"}, {"m", "г"}, {"V", "см^3"}},
     R"(Дано:
m = 540~г
V = 200~см³
СИ:
m = 0,54~кг
V = 2·10⁻⁴~м³
Найти:
ρ — ?
Решение:
ρ = m/V
ρ = 0,54~кг / (2·10⁻⁴~м³) = 2700~кг/м³ = 2,7~г/см³
Ответ: ρ = 2,7~г/см³)"},
    {"Form35 a boy's pressure on the floor", "Form35", {{"F", "600"}, {"S", "300"}},
     {{"p", "кПа"}, {"S", "см^2"}},
     R"(Дано:
F = 600~Н
S = 300~см²
СИ:
S = 0,03~м²
Найти:
p — ?
Решение:
p = F/S
p = 600~Н / 0,03~м² = 2·10⁴~Па = 20~кПа
Ответ: p = 20~кПа)"},
    {"Form36 sea water at 10 м, with g given", "Form36", {{"ρ", "1030"}, {"h", "10"}},
     {{"p", "кПа"}},
     R"(Дано:
ρ = 1030~кг/м³
h = 10~м
g = 9,8~Н/кг
Найти:
p — ?
Решение:
p = ρ·g·h
p = 1030~кг/м³ · 9,8~Н/кг · 10~м ≈ 1,01·10⁵~Па ≈ 101~кПа
Ответ: p ≈ 101~кПа)"},
    {"Form37 a body of 200 см³ in water", "Form37", {{"ρ", "1000"}, {"V", "200"}},
     {{"V", "см^3"}},
     R"(Дано:
ρ = 1000~кг/м³
V = 200~см³
g = 9,8~Н/кг
СИ:
V = 2·10⁻⁴~м³
Найти:
Fа — ?
Решение:
Fа = ρ·g·V
Fа = 1000~кг/м³ · 9,8~Н/кг · (2·10⁻⁴~м³) = 1,96~Н
Ответ: Fа = 1,96~Н)"},
    {"Form38 a spring stretched by 5 см", "Form38", {{"k", "40"}, {"dl", "5"}}, {{"dl", "см"}},
     R"(Дано:
k = 40~Н/м
Δl = 5~см
СИ:
Δl = 0,05~м
Найти:
Fупр — ?
Решение:
Fупр = k·Δl
Fупр = 40~Н/м · 0,05~м = 2~Н
Ответ: Fупр = 2~Н)"},
    // The coefficient of friction is written without a unit.
    {"Form39 a sledge on snow", "Form39", {{"μ", "0,3"}, {"N", "50"}}, {},
     R"(Дано:
μ = 0,3
N = 50~Н
Найти:
Fтр — ?
Решение:
Fтр = μ·N
Fтр = 0,3 · 50~Н = 15~Н
Ответ: Fтр = 15~Н)"},
    {"Form40 a force of 20 Н over 3 км", "Form40", {{"F", "20"}, {"s", "3"}},
     {{"A", "кДж"}, {"s", "км"}},
     R"(Дано:
F = 20~Н
s = 3~км
СИ:
s = 3000~м
Найти:
A — ?
Решение:
A = F·s
A = 20~Н · 3000~м = 6·10⁴~Дж = 60~кДж
Ответ: A = 60~кДж)"},
    {"Form41 36 кДж in a minute", "Form41", {{"A", "36"}, {"t", "1"}},
     {{"N", "кВт"}, {"A", "кДж"}, {"t", "мин"}},
     R"(Дано:
A = 36~кДж
t = 1~мин
СИ:
A = 3,6·10⁴~Дж
t = 60~с
Найти:
N — ?
Решение:
N = A/t
N = 3,6·10⁴~Дж / 60~с = 600~Вт = 0,6~кВт
Ответ: N = 0,6~кВт)"},
    {"Form42 2 км in 10 мин, then 4 км in 20 мин", "Form42",
     {{"s1", "2"}, {"s2", "4"}, {"t1", "10"}, {"t2", "20"}},
     {{"vsr", "км/ч"}, {"s1", "км"}, {"s2", "км"}, {"t1", "мин"}, {"t2", "мин"}},
     R"(Дано:
s₁ = 2~км
s₂ = 4~км
t₁ = 10~мин
t₂ = 20~мин
СИ:
s₁ = 2000~м
s₂ = 4000~м
t₁ = 600~с
t₂ = 1200~с
Найти:
vср — ?
Решение:
vср = (s₁ + s₂)/(t₁ + t₂)
vср = (2000~м + 4000~м) / (600~с + 1200~с) ≈ 3,33~м/с = 12~км/ч
Ответ: vср = 12~км/ч)"},
    // The rule first, then the force it gives.
    {"Form43 a lever in balance", "Form43", {{"l1", "20"}, {"F2", "40"}, {"l2", "60"}},
     {{"l1", "см"}, {"l2", "см"}},
     R"(Дано:
l₁ = 20~см
F₂ = 40~Н
l₂ = 60~см
СИ:
l₁ = 0,2~м
l₂ = 0,6~м
Найти:
F₁ — ?
Решение:
F₁·l₁ = F₂·l₂
F₁ = F₂·l₂/l₁
F₁ = 40~Н · 0,6~м / 0,2~м = 120~Н
Ответ: F₁ = 120~Н)"},
};

// Runs the same pass as the test above, but judges the solution it offers and not the field it
// writes.
TEST(Grade7, WritesTheSolutionOfASchoolProblem) {
    for (const SolutionCase &c : kSolutions) {
        SCOPED_TRACE(c.name);
        const DialogTable *table = FindTable(c.dialog);
        ASSERT_TRUE(table);
        Entries entries = Filled(*table, c.fields, c.units);
        const PassOutcome outcome = SolvePass(*table, entries, kComma);
        // The message is evaluated only when the assertion fails, so Refusal is never called here
        // with a null pointer.
        ASSERT_FALSE(outcome.failure) << Refusal(outcome.failure);
        // Checked before it is dereferenced; a pass that succeeds without offering a solution
        // fails the row here.
        ASSERT_TRUE(outcome.offered);
        // The offer produces its text when write() is called. Only the expected side goes through
        // NoBreak, so an ordinary space between a number and its unit in the solution shows up as
        // a difference, although the two look alike in the report.
        EXPECT_EQ(outcome.offered->write().plain, NoBreak(c.plain));
    }
}

}  // namespace

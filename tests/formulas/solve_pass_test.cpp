// The solve pass on the texts of a dialog's fields and unit boxes: which fields it writes,
// what a failure leaves, which solution it offers and for how long, and the refusal of
// values that cannot be physical.
#include <gtest/gtest.h>

#include "entries.h"
#include "formulas/registry.h"

namespace {

using namespace formulas;
using namespace formulas::testing;

TEST(SolvePass, WritesTheEmptyFieldAndOffersItsSolution) {
    const DialogTable &ohm = *FindTable("Form8");
    Entries entries = Filled(ohm, {{"U", "220"}, {"R", "2"}}, {{"R", "кОм"}});
    const PassOutcome outcome = SolvePass(ohm, entries, kComma);
    ASSERT_FALSE(outcome.failure);
    ASSERT_EQ(outcome.written.size(), 1u);
    EXPECT_EQ(outcome.written[0].text, "0,11");
    EXPECT_EQ(entries.fields[outcome.written[0].row], "0,11");
    ASSERT_TRUE(outcome.offered);
    EXPECT_TRUE(outcome.offered->stillOfferedFor(entries));
    Entries changed = entries;
    changed.units[2] = "МОм";
    EXPECT_FALSE(outcome.offered->stillOfferedFor(changed)) << "a unit box changed after the solve";
}

// A later step sees what an earlier one wrote, so a pass over two empty fields fills the
// first and then finds the second's step reading a field that the first just wrote.
TEST(SolvePass, StepsSeeWhatTheStepsBeforeThemWrote) {
    const DialogTable &ohm = *FindTable("Form8");
    Entries entries = Filled(ohm, {{"U", "12"}});
    const PassOutcome outcome = SolvePass(ohm, entries, kComma);
    EXPECT_TRUE(outcome.failure) << "the first empty field's step reads the other empty field";
    EXPECT_TRUE(outcome.written.empty());
    EXPECT_FALSE(outcome.offered);
}

TEST(SolvePass, AFailureKeepsWhatWasWrittenAndOffersNoSolution) {
    const DialogTable &ohm = *FindTable("Form8");
    Entries entries = Filled(ohm, {{"U", "12"}, {"R", "0"}});
    const Entries before = entries;
    const PassOutcome outcome = SolvePass(ohm, entries, kComma);
    ASSERT_TRUE(outcome.failure);
    EXPECT_THROW(std::rethrow_exception(outcome.failure), numbers::EZeroDivide);
    EXPECT_EQ(entries, before);
    EXPECT_FALSE(outcome.offered);
}

TEST(SolvePass, FilledFieldsAreLeftAsTheyAre) {
    const DialogTable &ohm = *FindTable("Form8");
    Entries entries = Filled(ohm, {{"U", "12"}, {"R", "3"}, {"I", "7"}});
    const Entries before = entries;
    const PassOutcome outcome = SolvePass(ohm, entries, kComma);
    EXPECT_FALSE(outcome.failure);
    EXPECT_TRUE(outcome.written.empty());
    EXPECT_EQ(entries, before);
    EXPECT_FALSE(outcome.ranAStep()) << "so the solution offered before stays on offer";
}

TEST(PhysicalRange, RefusesWhatLiesOutsideWithItsSentence) {
    const PhysicalRange mass = NonNegative("Масса не может быть отрицательной.");
    EXPECT_NO_THROW(CheckPhysical(mass, 0));
    try {
        CheckPhysical(mass, -2);
        ADD_FAILURE() << "-2 kg was not refused";
    } catch (const ENotPhysical &refusal) {
        EXPECT_EQ(refusal.message(), "Масса не может быть отрицательной.");
    }
    const PhysicalRange time = Positive("Время должно быть больше нуля.");
    EXPECT_THROW(CheckPhysical(time, 0), ENotPhysical);
    const PhysicalRange efficiency = Percent("КПД не может быть отрицательным.", "КПД не может быть больше 100 %.");
    EXPECT_NO_THROW(CheckPhysical(efficiency, 100));
    try {
        CheckPhysical(efficiency, 120);
        ADD_FAILURE() << "120 % was not refused";
    } catch (const ENotPhysical &refusal) {
        EXPECT_EQ(refusal.message(), "КПД не может быть больше 100 %.");
    }
    EXPECT_NO_THROW(CheckPhysical(PhysicalRange{}, -1e300)) << "a quantity without limits";
}

}  // namespace

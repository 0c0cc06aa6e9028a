#pragma once
// What values a quantity can physically have, and the refusal of one it cannot:
//
//   const PhysicalRange mass = NonNegative("Масса не может быть отрицательной.");
//   CheckPhysical(mass, -2) -> ENotPhysical "Масса не может быть отрицательной."
//   CheckPhysical(mass, 0)  -> nothing: 0 is allowed
//   CheckPhysical(Percent("КПД не может быть отрицательным.",
//                         "КПД не может быть больше 100 %."), 120) -> the second
//
// A step refuses a relation between its quantities itself: throw ENotPhysical("…").

#include <optional>

#include "numbers/failures.h"

namespace formulas {

// A failure of the physics rather than of the arithmetic: its message is a Russian sentence
// for the pupil.
class ENotPhysical : public numbers::Exception {
public:
    using Exception::Exception;
};

// The limits are in the working unit; each has its sentence.
struct PhysicalRange {
    std::optional<double> atLeast;
    bool aboveOnly = false;  // atLeast itself is refused too
    const char *belowRefusal = nullptr;
    std::optional<double> atMost;
    const char *aboveRefusal = nullptr;
};

// Throws the range's refusal where the value, in the working unit, lies outside it.
void CheckPhysical(const PhysicalRange &range, double value);

// The ranges of the quantities pupils meet: each with its sentence.
inline PhysicalRange NonNegative(const char *refusal) { return {0.0, false, refusal, {}, nullptr}; }
inline PhysicalRange Positive(const char *refusal) { return {0.0, true, refusal, {}, nullptr}; }
// A share in per cent, from 0 to 100.
inline PhysicalRange Percent(const char *negative, const char *aboveHundred) {
    return {0.0, false, negative, 100.0, aboveHundred};
}

}  // namespace formulas

/*
 * Tests a value against a range's limits and throws the matching sentence as ENotPhysical; a limit
 * left unset refuses nothing.
 */
#include "formulas/physical.h"

namespace formulas {

void CheckPhysical(const PhysicalRange &range, double value) {
    if (range.atLeast && (range.aboveOnly ? value <= *range.atLeast : value < *range.atLeast))
        throw ENotPhysical(range.belowRefusal);
    if (range.atMost && value > *range.atMost) throw ENotPhysical(range.aboveRefusal);
}

}  // namespace formulas

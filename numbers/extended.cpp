/*
 * Checks operands before dividing or taking a root, but checks a stored value only after rounding
 * it to double.
 */
#include "numbers/extended.h"

#include "numbers/checked.h"

namespace numbers {

Ext operator/(Ext a, Ext b) {
    CheckQuotient(a.value_, b.value_);
    return Ext::Extended(a.value_ / b.value_);
}

Ext Sqrt(Ext a) {
    CheckRoot(a.value());
    return Ext::Extended(SquareRoot(a.value()));
}

double Store(Ext value) { return CheckStored(ToDouble(value.value())); }

}  // namespace numbers

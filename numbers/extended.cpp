#include "numbers/extended.h"

#include <cmath>

namespace numbers {

Ext operator/(Ext a, Ext b) {
    if (b.value_ == 0) {
        if (a.value_ == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return Ext::Extended(a.value_ / b.value_);
}

Ext Sqrt(Ext a) {
    if (a.value() < 0) throw EInvalidOp();
    return Ext::Extended(std::sqrt(a.value()));
}

double Store(Ext value) {
    const double stored = static_cast<double>(value.value());
    if (std::isinf(stored)) throw EOverflow();
    return stored;
}

}  // namespace numbers

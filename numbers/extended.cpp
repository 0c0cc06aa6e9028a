#include "numbers/extended.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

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

void EstablishExtendedArithmetic() {
    // Precision control 64 bits (bits 8-9 set), rounding to nearest (bits 10-11 clear),
    // the six exceptions masked (bits 0-5 set).
    constexpr std::uint16_t kExtendedNearestMasked = 0x037F;
    asm volatile("fldcw %0" : : "m"(kExtendedNearestMasked));
    std::fesetround(FE_TONEAREST);
}

}  // namespace numbers

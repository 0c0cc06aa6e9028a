#include <cfenv>
#include <cstdint>

#include "numbers/extended.h"

namespace numbers {

void EstablishExtendedArithmetic() {
    // Precision control 64 bits (bits 8-9 set), rounding to nearest (bits 10-11 clear),
    // the six exceptions masked (bits 0-5 set).
    constexpr std::uint16_t kExtendedNearestMasked = 0x037F;
    asm volatile("fldcw %0" : : "m"(kExtendedNearestMasked));
    std::fesetround(FE_TONEAREST);
}

}  // namespace numbers

#pragma once
// A Decimal written out: in positional notation where its decimal exponent lies within
// the notation's range, and otherwise as one digit, the rest after the separator and a
// power of ten. The fields write 0,0001 and 1E-5; a worked solution 1500 and 1,5·10⁴.

#include <string>
#include <string_view>

#include "numbers/decimal.h"

namespace numbers {

struct Notation {
    // The decimal exponents X (value = 0.D1D2… × 10^X) written positionally.
    int lowestPositional;
    int highestPositional;
    std::string_view minus;
    // The power of ten after the mantissa: "E5", "·10⁵".
    std::string (*powerOfTen)(long exponent);
};

std::string Write(const Decimal &value, std::string_view separator, const Notation &notation);

}  // namespace numbers

#include <cstdlib>
#include <string>

#include "numbers/decimal_extended.h"

namespace numbers {

ExtendedFloat DecimalToExtended(std::string_view digits, long scale) {
    // Without a decimal point the text reads the same in every C locale.
    const std::string text = std::string(digits) + "e" + std::to_string(scale);
    return std::strtold(text.c_str(), nullptr);
}

}  // namespace numbers

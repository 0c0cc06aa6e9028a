/*
 * Writes a Decimal as text, its exponent deciding between positional and power-of-ten form.
 */
#include "numbers/notation.h"

namespace numbers {

std::string Write(const Decimal &value, std::string_view separator, const Notation &notation) {
    if (value.digits.empty()) return "0";
    std::string text(value.negative ? notation.minus : "");
    if (value.exponent >= notation.lowestPositional &&
        value.exponent <= notation.highestPositional) {
        const std::string fraction = value.Fraction();
        text += value.WholePart();
        if (!fraction.empty()) text += std::string(separator) + fraction;
        return text;
    }
    text += value.digits.front();
    if (value.digits.size() > 1) text += std::string(separator) + value.digits.substr(1);
    // The exponent counts from 0.D1D2…, so placing D1 before the separator lowers it by one:
    // digits "1" with exponent -4 end in "E-5".
    return text + notation.powerOfTen(value.exponent - 1);
}

}  // namespace numbers

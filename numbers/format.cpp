#include "numbers/format.h"

#include <cmath>

#include "numbers/notation.h"

namespace numbers {
namespace {

std::string LetterE(long exponent) { return "E" + std::to_string(exponent); }

constexpr Notation kFieldNotation{
    .lowestPositional = -3, .highestPositional = 15, .minus = "-", .powerOfTen = LetterE};

}  // namespace

std::string FormatNumber(double value, const NumberFormat &format) {
    if (value == 0) return "0";
    // Every operation that would make these fails first; they are written as text anyway.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    return Write(Decimal::Shown(value), format.separatorText(), kFieldNotation);
}

}  // namespace numbers

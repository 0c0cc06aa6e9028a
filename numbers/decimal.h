#pragma once
// A finite value's decimal digits as the number fields show them: the magnitude is
// 0.D1D2…Dn × 10^exponent, rounded to 18 significant digits and those to 15:
//   Decimal::Shown(1924.0 / 3600) -> digits "534444444444445", exponent 0
//   Decimal::Shown(-1500)         -> negative, digits "15", exponent 4
//   Decimal::Shown(0)             -> digits "", exponent 0

#include <string>

namespace numbers {

struct Decimal {
    bool negative = false;
    std::string digits;  // D1 not 0 and no trailing zeros; empty for zero
    int exponent = 0;

    static Decimal Shown(double value);

    // Rounded half up to at most `count` significant digits:
    //   0,534444444444445 -> 0,534      9995 -> 1E4 (with count 3)
    Decimal Rounded(int count) const;

    // The digits up to the separator, and those after it, in positional notation:
    //   digits "15", exponent 4 -> "1500", ""      digits "25", exponent -1 -> "0", "025"
    std::string WholePart() const;
    std::string Fraction() const;
};

}  // namespace numbers

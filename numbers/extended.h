#pragma once
// Checked arithmetic in the 80-bit extended format.
//
// Inside one expression values are Ext: 64-bit significand, rounding to nearest.
// A failure arises at the operation that causes it:
//   Ext(5) / 0.0   -> EZeroDivide      Ext(0) / 0.0 -> EInvalidOp
//   Sqrt(Ext(-4))  -> EInvalidOp       Sqrt(Ext(0)) -> 0
// and an expression's value is rounded to a double once, by Store:
//   Store(Ext(1e200) * 1e200)          -> EOverflow
//   Store(Ext(1e200) * 1e200 / 1e300)  -> 1e100
//   Store(Ext(1e-200) * 1e-200)        -> 0
// The operands are finite doubles and an expression holds a few operations,
// so no intermediate value leaves the extended range.
// π enters an expression as the extended value nearest to it, not as the double nearest to it:
//   kPi.value() -> 0xC90FDAA22168C235p-62L     Store(kPi) -> 3.141592653589793

#include <limits>

#include "numbers/failures.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the number rules need long double with a 64-bit significand (x87 extended)");

namespace numbers {

class Ext {
public:
    constexpr Ext(double value) : value_(value) {}  // NOLINT: doubles enter expressions freely
    static constexpr Ext Extended(long double value) { return Ext(value, 0); }

    constexpr long double value() const { return value_; }

    friend Ext operator+(Ext a, Ext b) { return Extended(a.value_ + b.value_); }
    friend Ext operator-(Ext a, Ext b) { return Extended(a.value_ - b.value_); }
    friend Ext operator*(Ext a, Ext b) { return Extended(a.value_ * b.value_); }
    friend Ext operator/(Ext a, Ext b);

private:
    constexpr Ext(long double value, int) : value_(value) {}
    long double value_;
};

inline constexpr Ext kPi = Ext::Extended(3.14159265358979323846264338327950288L);

// The non-negative square root.
Ext Sqrt(Ext a);

// Rounds to the nearest double, ties to even; a magnitude beyond the doubles fails with EOverflow.
double Store(Ext value);

// Puts the x87 unit, which computes Ext, in 64-bit precision with rounding to nearest and
// every exception masked (the checks above are explicit), and rounds the SSE unit's doubles
// to nearest too. A process may have been left otherwise: Windows programs often start in
// 53-bit precision, in which Ext would round like a double.
void EstablishExtendedArithmetic();

}  // namespace numbers

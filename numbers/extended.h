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
//   kPi = Ext::Exactly(0xC90FDAA22168C235, -62)    Store(kPi) -> 3.141592653589793
//   Store(kPi - 3.141592653589793) -> 0x235p-62, the part of π beyond that double
//
// The build chooses what computes the format, with the same bits either way: the x87 unit
// on the desktop (extended_x87.h, long double), SoftExtended on integers where there is no
// x87 unit (extended_soft.h, in WebAssembly; PHYSCALC_SOFT_EXTENDED in CMake).

#include <cstdint>

#include PHYSCALC_EXTENDED_HEADER
#include "numbers/failures.h"

namespace numbers {

class Ext {
public:
    constexpr Ext(double value) : value_(value) {}  // NOLINT: doubles enter expressions freely
    static constexpr Ext Extended(ExtendedFloat value) { return Ext(value, 0); }
    // significand × 2^exponent, exact: a constant with more digits than a double has.
    static constexpr Ext Exactly(std::uint64_t significand, int exponent) {
        return Extended(ExactExtended(significand, exponent));
    }

    constexpr ExtendedFloat value() const { return value_; }

    friend Ext operator+(Ext a, Ext b) { return Extended(a.value_ + b.value_); }
    friend Ext operator-(Ext a, Ext b) { return Extended(a.value_ - b.value_); }
    friend Ext operator*(Ext a, Ext b) { return Extended(a.value_ * b.value_); }
    friend Ext operator/(Ext a, Ext b);

private:
    constexpr Ext(ExtendedFloat value, int) : value_(value) {}
    ExtendedFloat value_;
};

inline constexpr Ext kPi = Ext::Exactly(0xC90FDAA22168C235, -62);

// The non-negative square root.
Ext Sqrt(Ext a);

// Rounds to the nearest double, ties to even; a magnitude beyond the doubles fails with EOverflow.
double Store(Ext value);

// Puts the x87 unit, which computes Ext on the desktop, in 64-bit precision with rounding to
// nearest and every exception masked (the checks above are explicit), and rounds the SSE
// unit's doubles to nearest too. A process may have been left otherwise: Windows programs
// often start in 53-bit precision, in which Ext would round like a double. SoftExtended
// needs no mode; the doubles still round to nearest.
void EstablishExtendedArithmetic();

}  // namespace numbers

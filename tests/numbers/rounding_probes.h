#pragma once
// Results that show how the two units round, from operands the compiler cannot fold.

#include "numbers/extended.h"

// 1 + 2^-60 - 1 in Ext: 2^-60 where it has a 64-bit significand; 0 where it rounds to 53 bits.
inline double TinyAfterOne() {
    volatile double one = 1, tiny = 0x1p-60;
    return numbers::Store(numbers::Ext(one) + tiny - one);
}

// 1 - 2^-60 in doubles: 1 when rounded to nearest, the double below 1 when toward zero.
inline double OneLessTiny() {
    volatile double one = 1, tiny = 0x1p-60;
    return one - tiny;
}

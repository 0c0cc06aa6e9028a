#pragma once
// The checks that turn the extended format's exceptional results into failures, before an
// operation makes them; the same for either type that computes the format (extended_x87.h,
// extended_soft.h):
//   CheckQuotient(5, 0)   -> EZeroDivide     CheckQuotient(0, 0) -> EInvalidOp
//   CheckRoot(-4)         -> EInvalidOp      CheckRoot(-0.0)     -> passes (the root is −0)
//   CheckStored(inf)      -> EOverflow: the store to a double was beyond the doubles

#include <cmath>

#include "numbers/failures.h"

namespace numbers {

template <class Float>
void CheckQuotient(Float dividend, Float divisor) {
    if (divisor == 0) {
        if (dividend == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
}

template <class Float>
void CheckRoot(Float radicand) {
    if (radicand < 0) throw EInvalidOp();
}

inline double CheckStored(double stored) {
    if (std::isinf(stored)) throw EOverflow();
    return stored;
}

}  // namespace numbers

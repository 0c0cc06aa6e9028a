#pragma once
// The smallest root x ≥ 0 of a·x² + b·x + c = 0, a ≠ 0, computed in the extended format, and
// which of the two roots x = (−b ± √(b² − 4·a·c))/(2·a) it is:
//   SmallestNonNegativeRoot(1, -3, 2)   -> 1, the minus root   (the roots are 1 and 2)
//   SmallestNonNegativeRoot(1, 1, -6)   -> 2, the plus root    (−3 and 2)
//   SmallestNonNegativeRoot(-1, 3, -2)  -> 1, the plus root    (1 and 2)
//   SmallestNonNegativeRoot(1, 2, 0)    -> 0, the plus root    (0 and −2)
//   SmallestNonNegativeRoot(1e-20, 1, -1) -> 1                 (1 and about −1e20)
//   SmallestNonNegativeRoot(1, 0, 1)    -> EInvalidOp          (no real root)
//   SmallestNonNegativeRoot(1, 3, 2)    -> EInvalidOp          (−1 and −2)
// The roots are taken as q/a and c/q with q = −(b + sign(b)·√(b² − 4·a·c))/2, which adds
// numbers of one sign: a small a or a large b loses no digits, as −b + √(b² − 4·a·c) would.

#include "numbers/extended.h"

namespace numbers {

enum class RootSign {
    Plus,   // (−b + √(b² − 4·a·c))/(2·a); of a double root, this one
    Minus,  // (−b − √(b² − 4·a·c))/(2·a)
};

struct QuadraticRoot {
    Ext value;
    RootSign sign;
};

QuadraticRoot SmallestNonNegativeRoot(Ext a, Ext b, Ext c);

}  // namespace numbers

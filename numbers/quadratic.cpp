#include "numbers/quadratic.h"

#include <initializer_list>
#include <optional>

namespace numbers {

QuadraticRoot SmallestNonNegativeRoot(Ext a, Ext b, Ext c) {
    const Ext root = Sqrt(b * b - Ext(4) * a * c);
    const bool bNegative = b.value() < 0;
    const Ext q = (bNegative ? root - b : Ext(0) - b - root) / 2.0;
    // Only b = 0 with c = 0 makes q zero, and then both roots are 0.
    if (q.value() == 0) return {0.0, RootSign::Plus};
    // −b and the root add up in q: q/a is the plus root where b < 0 and the minus root
    // otherwise, c/q the other one.
    const Ext first = q / a, second = c / q;
    const Ext plus = bNegative ? first : second, minus = bNegative ? second : first;
    std::optional<QuadraticRoot> smallest;
    for (const QuadraticRoot each : {QuadraticRoot{plus, RootSign::Plus}, {minus, RootSign::Minus}})
        if (each.value.value() >= 0 && (!smallest || each.value.value() < smallest->value.value()))
            smallest = each;
    if (!smallest) throw EInvalidOp();
    // A root of −0 is 0.
    return {smallest->value + 0.0, smallest->sign};
}

}  // namespace numbers

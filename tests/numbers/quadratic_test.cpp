#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers/numbers.h"

using namespace numbers;

namespace {

struct RootRow {
    double a, b, c;
    double root;
    RootSign sign;
    const char *roots;  // both, for the reader
};

const RootRow kRoots[] = {
    // The header's examples.
    {1, -3, 2, 1, RootSign::Minus, "1 and 2"},
    {1, 1, -6, 2, RootSign::Plus, "−3 and 2"},
    {-1, 3, -2, 1, RootSign::Plus, "1 and 2, a < 0"},
    {1, 2, 0, 0, RootSign::Plus, "0 and −2"},
    {1e-20, 1, -1, 1, RootSign::Plus, "1 and about −1e20"},
    // A large b beside a small product a·c: −b + √(b² − 4·a·c) would cancel to 0.
    {1, 1e10, -1, 1e-10, RootSign::Plus, "about 1e-10 and −1e10"},
    {1, -1e10, 1, 1e-10, RootSign::Minus, "about 1e-10 and 1e10"},
    {1, -2, 1, 1, RootSign::Plus, "a double root"},
    {1, 0, 0, 0, RootSign::Plus, "a double root of 0"},
    {1, 0, -4, 2, RootSign::Plus, "−2 and 2"},
    {-1, 0, 4, 2, RootSign::Minus, "2 and −2, a < 0"},
    // s = v₀·t + a·t²/2 with v₀ = −10 м/с, a = 2 м/с², s = −16 м: at −16 м after 2 с and 8 с.
    {1, -10, 16, 2, RootSign::Minus, "2 and 8"},
    // Braking, v₀ = 10 м/с, a = −2 м/с², s = 16 м: there at 2 с, and again at 8 с had it gone on.
    {-1, 10, -16, 2, RootSign::Plus, "2 and 8, a < 0"},
};

std::string Named(RootSign sign) {
    return sign == RootSign::Plus ? "the plus root" : "the minus root";
}

TEST(Quadratic, GivesTheSmallestNonNegativeRootAndWhichItIs) {
    for (const RootRow &row : kRoots) {
        SCOPED_TRACE(std::to_string(row.a) + "·x² + " + std::to_string(row.b) + "·x + " +
                     std::to_string(row.c) + ": " + row.roots);
        const QuadraticRoot root = SmallestNonNegativeRoot(row.a, row.b, row.c);
        EXPECT_DOUBLE_EQ(Store(root.value), row.root);
        EXPECT_FALSE(std::signbit(Store(root.value))) << "a root of −0";
        EXPECT_EQ(Named(root.sign), Named(row.sign));
    }
}

TEST(Quadratic, FailsWithoutARealRootOrWithOnlyNegativeOnes) {
    const struct {
        double a, b, c;
        const char *why;
    } rows[] = {
        {1, 0, 1, "a negative discriminant"}, {1, 3, 2, "−1 and −2"},
        {-1, -3, -2, "−1 and −2, a < 0"},     {1, 2, 1, "a double root of −1"},
        {1e-20, 1, 1, "−1 and about −1e20"},
    };
    for (const auto &row : rows)
        EXPECT_THROW(SmallestNonNegativeRoot(row.a, row.b, row.c), EInvalidOp) << row.why;
}

}  // namespace

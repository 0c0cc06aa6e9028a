// The extended format computed on integers against the x87 unit, on random operands of every
// kind: each operation's bits, and the failures the checks raise, must be the same.
// PHYSCALC_DIFFERENTIAL_PAIRS sets how many operand pairs each operation gets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "arithmetic_modes.h"
#include "differential.h"
#include "numbers/checked.h"
#include "numbers/soft_extended.h"

namespace {

using namespace differential;

long double Hardware(SoftExtended value) {
    long double result = 0;
    const Outcome bits = Of(value);
    std::memcpy(&result, &bits.significand, 8);
    std::memcpy(reinterpret_cast<char *>(&result) + 8, &bits.signExponent, 2);
    return result;
}

// The outcome of an operation behind the program's checks.
template <class Operation>
Outcome Checked(Operation operation) {
    try {
        return Of(operation());
    } catch (const numbers::EZeroDivide &) {
        return {0, 0, "EZeroDivide"};
    } catch (const numbers::EInvalidOp &) {
        return {0, 0, "EInvalidOp"};
    } catch (const numbers::EOverflow &) {
        return {0, 0, "EOverflow"};
    }
}

// Operands of every kind: ordinary magnitudes, the edges of the extended range and of the
// doubles' range, subnormals, zeros, infinities and NaNs; significands random, sparse (whose
// products and sums land on ties) or runs of ones; and second operands half a unit of the
// first's last place away, of its magnitude (cancellation) or equal to it.
class Operands {
public:
    SoftExtended any() { return make(exponent()); }

    std::pair<SoftExtended, SoftExtended> pair() {
        const SoftExtended a = any();
        switch (below(6)) {
            case 0: {  // a tie: half a unit, or a unit and a half, of a's last place
                const int e = a.exponent() - 64 - static_cast<int>(below(2));
                if (e < 1 || a.exponent() == SoftExtended::kExponentMask) return {a, any()};
                const std::uint64_t half = std::uint64_t{1} << 63;
                return {a, SoftExtended::FromBits(coin(), static_cast<std::uint16_t>(e),
                                                  half | (coin() ? half >> 1 : 0))};
            }
            case 1:
                return {a, make(a.exponent())};  // of a's magnitude
            case 2:
                return {a, coin() ? a : -a};
            default:
                return {a, any()};
        }
    }

    // A double of any bit pattern, often a subnormal, a zero or not finite.
    double anyDouble() {
        std::uint64_t bits = random_();
        switch (below(8)) {
            case 0:
                bits &= 0x800FFFFFFFFFFFFF;
                break;  // subnormal or zero
            case 1:
                bits |= 0x7FF0000000000000;
                break;  // infinite or NaN
            case 2:
                bits &= 0xFFF0000000000000;
                break;  // a power of two, a zero
            default:
                break;
        }
        return std::bit_cast<double>(bits);
    }

private:
    std::uint64_t below(std::uint64_t n) { return random_() % n; }
    bool coin() { return random_() & 1; }
    int within(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }

    int exponent() {
        constexpr int kBias = SoftExtended::kBias;
        switch (below(10)) {
            case 0:
                return within(0, SoftExtended::kExponentMask);
            case 1:
                return within(0, 130);  // subnormal products
            case 2:
                return within(SoftExtended::kExponentMask - 70, SoftExtended::kExponentMask);
            case 3:
                return kBias + (coin() ? 1 : -1) * within(1000, 1100);  // the doubles' edges
            case 4:
                return within(kBias - 8300, kBias - 8100);  // squares near the bottom
            case 5:
                return within(kBias + 8150, kBias + 8250);  // and near the top
            default:
                return within(kBias - 70, kBias + 70);
        }
    }

    std::uint64_t significand(std::uint64_t kind) {
        constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
        switch (kind) {
            case 0:
                return random_() | kTop;
            case 1: {  // two or three bits
                std::uint64_t bits = kTop | std::uint64_t{1} << below(63);
                if (coin()) bits |= std::uint64_t{1} << below(63);
                return bits;
            }
            default: {  // a run of ones, the last few bits perhaps odd
                const int length = within(1, 64);
                std::uint64_t run =
                    length == 64 ? ~std::uint64_t{0} : ~(~std::uint64_t{0} >> length);
                if (coin()) run |= below(8);
                return run;
            }
        }
    }

    SoftExtended make(int exponent) {
        const bool negative = coin();
        auto e = static_cast<std::uint16_t>(exponent);
        std::uint64_t bits = significand(below(3));
        constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
        if (e == SoftExtended::kExponentMask) bits = below(2) ? kTop : bits | kTop | kTop >> 1;
        if (e == 0) bits = below(8) ? bits >> within(1, 63) : 0;  // subnormal, or zero
        return SoftExtended::FromBits(negative, e, bits);
    }

    std::mt19937_64 random_{20240601};
};

// The outcomes of one random case on the hardware and on integers, and its operands.
struct Case {
    Outcome hard, soft;
    std::vector<Outcome> operands;
};

struct Operation {
    const char *name;
    std::function<Case(Operands &)> run;
};

template <class Hard, class Soft>
Operation Binary(const char *name, Hard hard, Soft soft) {
    return {name, [hard, soft](Operands &operands) {
                const auto [a, b] = operands.pair();
                return Case{Checked([&] { return hard(Hardware(a), Hardware(b)); }),
                            Checked([&] { return soft(a, b); }),
                            {Of(a), Of(b)}};
            }};
}

template <class Float>
Float Quotient(Float a, Float b) {
    numbers::CheckQuotient(a, b);
    return a / b;
}

const Operation kOperations[] = {
    Binary(
        "Add", [](long double a, long double b) { return a + b; },
        [](SoftExtended a, SoftExtended b) { return a + b; }),
    Binary(
        "Subtract", [](long double a, long double b) { return a - b; },
        [](SoftExtended a, SoftExtended b) { return a - b; }),
    Binary(
        "Multiply", [](long double a, long double b) { return a * b; },
        [](SoftExtended a, SoftExtended b) { return a * b; }),
    Binary("Divide", Quotient<long double>, Quotient<SoftExtended>),
    {"SquareRoot",
     [](Operands &operands) {
         const SoftExtended a = operands.any();
         return Case{Checked([&] {
                         numbers::CheckRoot(Hardware(a));
                         return std::sqrt(Hardware(a));
                     }),
                     Checked([&] {
                         numbers::CheckRoot(a);
                         return numbers::SquareRoot(a);
                     }),
                     {Of(a)}};
     }},
    {"FromDouble",
     [](Operands &operands) {
         const double a = operands.anyDouble();
         return Case{Of(static_cast<long double>(a)), Of(SoftExtended(a)), {Of(a)}};
     }},
    {"StoreToDouble",
     [](Operands &operands) {
         const SoftExtended a = operands.any();
         return Case{
             Checked([&] { return numbers::CheckStored(static_cast<double>(Hardware(a))); }),
             Checked([&] { return numbers::CheckStored(numbers::ToDouble(a)); }),
             {Of(a)}};
     }},
    {"Compare",
     [](Operands &operands) {
         const auto [a, b] = operands.pair();
         const long double x = Hardware(a), y = Hardware(b);
         const auto order = [](bool less, bool equal, bool greater) {
             return Outcome{static_cast<std::uint16_t>(less | equal << 1 | greater << 2), 0, {}};
         };
         return Case{
             order((x < y), (x == y), (x > y)), order((a < b), (a == b), (a > b)), {Of(a), Of(b)}};
     }},
};

class Differential : public testing::TestWithParam<Operation> {
protected:
    void SetUp() override { SetModes(kExtendedToNearest); }
};

TEST_P(Differential, SoftMatchesTheX87Unit) {
    Operands operands;
    long differences = 0;
    std::string first;
    const long pairs = Pairs(kDefaultPairs);
    for (long i = 0; i < pairs; ++i) {
        const Case next = GetParam().run(operands);
        if (next.hard == next.soft) continue;
        if (differences++ < 5) {
            std::ostringstream out;
            out << "\n ";
            for (const Outcome &operand : next.operands) out << ' ' << operand;
            out << ": x87 " << next.hard << ", soft " << next.soft;
            first += out.str();
        }
    }
    EXPECT_EQ(differences, 0) << "of " << pairs << first;
}

INSTANTIATE_TEST_SUITE_P(SoftExtended, Differential, testing::ValuesIn(kOperations),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace

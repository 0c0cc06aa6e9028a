// A few results of the number rules, one a line, for a build without the test framework
// (WebAssembly under node): the test compares them with the desktop's.
#include <cstdio>
#include <string>

#include "numbers/numbers.h"

namespace {

using numbers::Ext;

const numbers::NumberFormat kComma(U',');

void Show(const char *name, double value) {
    std::printf("%s: %s %a\n", name, numbers::FormatNumber(value, kComma).c_str(), value);
}

template <class Calculation>
void ShowFailure(const char *name, Calculation calculation) {
    try {
        Show(name, calculation());
    } catch (const numbers::Exception &failure) {
        std::printf("%s: %s\n", name, failure.what());
    }
}

}  // namespace

int main() {
    numbers::EstablishExtendedArithmetic();
    // A kinetic energy and a current where a single rounding gives other last digits.
    const double m = numbers::ToBase(numbers::MassUnits, "т", 49);
    const double v = numbers::ToBase(numbers::SpeedUnits, "км/ч", 0.7);
    Show("energy", numbers::Store(Ext(m) * v * v / 2.0));
    const double t = numbers::ToBase(numbers::TimeUnits, "ч", 4.4);
    Show("current", numbers::Store(Ext(753.2) / t));
    Show("extended sum", numbers::Store(Ext(1e16) + 1.0 - 1e16));
    Show("2 pi", numbers::Store(numbers::kPi * 2.0));
    Show("root of 2", numbers::Store(numbers::Sqrt(Ext(2))));
    Show("km/h", numbers::FromBase(numbers::SpeedUnits, "км/ч", 20.000000000000004));
    Show("parsed", numbers::ParseNumber("0,1000000000000000055511151231257827", kComma));
    Show("parsed long", numbers::ParseNumber(std::string(30, '7') + "e-5", kComma));
    ShowFailure("division by zero", [] { return numbers::Store(Ext(1) / 0.0); });
    ShowFailure("invalid", [] { return numbers::Store(numbers::Sqrt(Ext(-4))); });
    ShowFailure("overflow", [] { return numbers::Store(Ext(1e200) * 1e200); });
    ShowFailure("not a number", [] { return numbers::ParseNumber("1,2,3", kComma); });
}

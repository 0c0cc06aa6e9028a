// FormatNumber against the exact two-stage rounding, for every bit pattern of a double;
// and what it writes reads back to a double written the same way.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "exact_reference.h"
#include "numbers/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const std::string separator = size > sizeof value && data[sizeof value] % 2 ? "." : ",";
    const numbers::NumberFormat format(static_cast<char32_t>(separator[0]));

    const std::string text = numbers::FormatNumber(value, format);
    const std::string wanted = reference::ExactFormat(value, separator);
    if (text != wanted) {
        std::fprintf(stderr, "%a: %s, wanted %s\n", value, text.c_str(), wanted.c_str());
        std::abort();
    }
    if (!std::isfinite(value)) return 0;
    try {
        if (numbers::FormatNumber(numbers::ParseNumber(text, format), format) != text) std::abort();
    } catch (const numbers::EOverflow &) {
        // The largest doubles are written rounded up, past the largest double.
        if (std::fabs(value) < 1.797693134862315e308) std::abort();
    }
    return 0;
}

/*
 * Checks FormatNumber on one double taken from the input bytes. Its text must equal ExactFormat's,
 * and for a finite value, parsing that text and formatting the result must give the same text
 * again. The result is empty on agreement or when the input is too short, and otherwise describes
 * the difference.
 */
#include <cmath>
#include <cstring>

#include "checks.h"
#include "describe.h"
#include "exact_reference.h"
#include "numbers/numbers.h"

namespace reference {

std::optional<std::string> CheckFormat(const uint8_t *data, size_t size) {
    double value;
    if (size < sizeof value) return std::nullopt;
    std::memcpy(&value, data, sizeof value);
    // The byte after the double picks the separator: odd gives the point, even or absent the
    // comma.
    const std::string separator = size > sizeof value && data[sizeof value] % 2 ? "." : ",";
    const numbers::NumberFormat format(static_cast<char32_t>(separator[0]));

    const std::string text = numbers::FormatNumber(value, format);
    const auto wrote = [&] {
        return "FormatNumber(" + Hex(value) + ", '" + separator + "') wrote " + text;
    };
    const std::string wanted = ExactFormat(value, separator);
    if (text != wanted) return wrote() + ", wanted " + wanted;
    // NAN and INF are outside the number grammar, so ParseNumber would throw on them.
    if (!std::isfinite(value)) return std::nullopt;
    try {
        const std::string again = numbers::FormatNumber(numbers::ParseNumber(text, format), format);
        if (again != text) return wrote() + ", which reads back as " + again;
    } catch (const numbers::EOverflow &) {
        // The largest doubles are written rounded up, past the largest double.
        if (std::fabs(value) < 1.797693134862315e308)
            return wrote() + ", which overflows read back";
    } catch (const numbers::Exception &e) {
        return wrote() + ", which read back fails: " + e.message();
    }
    return std::nullopt;
}

}  // namespace reference

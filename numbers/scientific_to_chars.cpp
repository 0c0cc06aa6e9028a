/*
 * Builds the string up to the end pointer of to_chars, which writes no terminating NUL.
 */
#include "numbers/scientific.h"

#include <charconv>

namespace numbers {

std::string Scientific(double value, int digits) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits).ptr;
    return std::string(text, end);
}

}  // namespace numbers

/*
 * Writes the text with snprintf, whose returned length excludes the terminating NUL and so sizes
 * the string.
 */
#include "numbers/scientific.h"

#include <cstdio>

namespace numbers {

std::string Scientific(double value, int digits) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.*e", digits, value);
    return std::string(text, static_cast<size_t>(length));
}

}  // namespace numbers

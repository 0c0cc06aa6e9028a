/*
 * Parses the rounds argument strictly: "30" gives 30, while "30x", "-5" and a number too large for
 * int give 0.
 */
#include "rounds.h"

#include <charconv>
#include <cstring>

namespace bench {

int RoundsOrZero(const char *text) {
    int rounds = 0;
    const char *end = text + strlen(text);
    const auto [stop, error] = std::from_chars(text, end, rounds);
    return error == std::errc() && stop == end && rounds > 0 ? rounds : 0;
}

}  // namespace bench

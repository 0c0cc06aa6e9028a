/*
 * Writes a double in the general 15-digit format by string work on its exact decimal digits, so no
 * floating-point arithmetic can add an error. The digits are rounded to 18 places and then to 15,
 * and both roundings share one exponent, which a carry raises. That exponent then chooses between
 * plain and E notation.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "exact_reference.h"

namespace reference {

std::string ExactFormat(double value, const std::string &separator) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // glibc writes the exact expansion when asked for enough digits: a double has at most
    // 767 significant ones.
    char text[1000];
    std::snprintf(text, sizeof text, "%.800e", std::fabs(value));  // D.DDD…e±X
    const char *mark = std::strchr(text, 'e');
    std::string digits = text[0] + std::string(text + 2, mark - (text + 2));
    long exponent = std::atol(mark + 1) + 1;  // 0.D1D2… × 10^exponent

    const auto roundUp = [&](std::string &kept) {
        int at = static_cast<int>(kept.size()) - 1;
        while (at >= 0 && kept[at] == '9') kept[at--] = '0';
        if (at < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[at];
        }
    };
    std::string eighteen = digits.substr(0, 18);
    const std::string after = digits.substr(18);
    const bool tie = after[0] == '5' && after.find_first_not_of('0', 1) == std::string::npos;
    if (after[0] > '5' || (after[0] == '5' && !tie) || (tie && (eighteen.back() - '0') % 2 == 1))
        roundUp(eighteen);
    std::string fifteen = eighteen.substr(0, 15);
    // This looks at digits already rounded once: a tail of 4996 after the 15th digit became 500
    // above, so it rounds up here, though 4996 alone would round down.
    if (eighteen[15] >= '5') roundUp(fifteen);
    while (fifteen.size() > 1 && fifteen.back() == '0') fifteen.pop_back();

    std::string out = value < 0 ? "-" : "";
    const long n = static_cast<long>(fifteen.size());
    if (exponent >= -3 && exponent <= 15) {
        // For 0.00012 the digits are "12" and the exponent is -3, which gives "0", the separator,
        // "000" and "12".
        if (exponent <= 0) return out + "0" + separator + std::string(-exponent, '0') + fifteen;
        if (n <= exponent) return out + fifteen + std::string(exponent - n, '0');
        return out + fifteen.substr(0, exponent) + separator + fifteen.substr(exponent);
    }
    out += fifteen.substr(0, 1);
    if (n > 1) out += separator + fifteen.substr(1);
    return out + "E" + std::to_string(exponent - 1);
}

}  // namespace reference

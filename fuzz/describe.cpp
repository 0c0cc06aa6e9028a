/*
 * Writes doubles as hexadecimal floating point and byte strings as quoted printable ASCII, for
 * reports.
 */
#include "describe.h"

#include <cstdio>

namespace reference {

std::string Hex(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

std::string Quoted(const std::string &text) {
    std::string out = "\"";
    // Read as unsigned, a byte such as 0xD0 prints as \xd0 and not as a sign-extended value.
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out + "\"";
}

}  // namespace reference

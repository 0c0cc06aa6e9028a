#include "number_grammar.h"

#include <regex>

namespace reference {
namespace {

std::string Escaped(const std::string &text) {
    std::string out;
    for (const char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

bool Recognise(const std::string &text, const std::string &separator, NumberText &pieces) {
    // blanks, sign, digits, separator and digits, E or e with sign and digits, blanks
    const std::regex grammar("^ *([+-]?)([0-9]*)(" + Escaped(separator) +
                             "([0-9]*))?([eE]([+-]?)([0-9]*))? *$");
    std::smatch m;
    if (!std::regex_match(text, m, grammar)) return false;
    if (m[2].length() == 0 && !m[3].matched) return false;
    // Exponent digits are read while the exponent is below 500; a digit after that is
    // left over, and the text is no number.
    const std::string digits = m[7].str();
    long exponent = 0;
    size_t read = 0;
    while (read < digits.size() && exponent < 500) exponent = exponent * 10 + (digits[read++] - '0');
    if (read < digits.size()) return false;
    pieces = {m[1].str() == "-", m[2].str(), m[4].str(), m[6].str() == "-" ? -exponent : exponent};
    return true;
}

}  // namespace reference

#include "number_grammar.h"

namespace reference {
namespace {

// The grammar is the regular expression (S the separator)
//   " *([+-]?)([0-9]*)(S([0-9]*))?([eE]([+-]?)([0-9]*))? *"
// with at least one digit or the separator before the exponent: the automaton below, read
// one symbol at a time. Every state but the first two and kReject accepts.
enum State { kLead, kSigned, kWhole, kFraction, kMark, kExponentSign, kExponent, kTrail, kReject };
enum Symbol { kBlank, kSign, kDigit, kSeparator, kExponentMark, kOther };

// clang-format off
constexpr State kNext[kReject][kOther + 1] = {
    //                   blank    sign           digit      separator  E or e   other
    /* kLead */         {kLead,   kSigned,       kWhole,    kFraction, kReject, kReject},
    /* kSigned */       {kReject, kReject,       kWhole,    kFraction, kReject, kReject},
    /* kWhole */        {kTrail,  kReject,       kWhole,    kFraction, kMark,   kReject},
    /* kFraction */     {kTrail,  kReject,       kFraction, kReject,   kMark,   kReject},
    /* kMark */         {kTrail,  kExponentSign, kExponent, kReject,   kReject, kReject},
    /* kExponentSign */ {kTrail,  kReject,       kExponent, kReject,   kReject, kReject},
    /* kExponent */     {kTrail,  kReject,       kExponent, kReject,   kReject, kReject},
    /* kTrail */        {kTrail,  kReject,       kReject,   kReject,   kReject, kReject},
};
// clang-format on

Symbol Classify(char c) {
    if (c == ' ') return kBlank;
    if (c == '+' || c == '-') return kSign;
    if (c >= '0' && c <= '9') return kDigit;
    if (c == 'e' || c == 'E') return kExponentMark;
    return kOther;
}

}  // namespace

bool Recognise(const std::string &text, const std::string &separator, NumberText &pieces) {
    NumberText read{false, "", "", 0};
    bool negativeExponent = false;
    std::string exponentDigits;
    State state = kLead;
    for (size_t at = 0; at < text.size() && state != kReject;) {
        const char c = text[at];
        const bool isSeparator = text.compare(at, separator.size(), separator) == 0;
        const Symbol symbol = isSeparator ? kSeparator : Classify(c);
        at += isSeparator ? separator.size() : 1;
        state = kNext[state][symbol];
        // Each of these states is entered by one kind of symbol, which it keeps.
        if (state == kSigned) read.negative = c == '-';
        if (state == kWhole) read.whole += c;
        if (state == kFraction && symbol == kDigit) read.fraction += c;
        if (state == kExponentSign) negativeExponent = c == '-';
        if (state == kExponent) exponentDigits += c;
    }
    if (state == kLead || state == kSigned || state == kReject) return false;
    // Exponent digits are read while the exponent is below 500; a digit after that is
    // left over, and the text is no number.
    size_t used = 0;
    while (used < exponentDigits.size() && read.exponent < 500)
        read.exponent = read.exponent * 10 + (exponentDigits[used++] - '0');
    if (used < exponentDigits.size()) return false;
    if (negativeExponent) read.exponent = -read.exponent;
    pieces = read;
    return true;
}

}  // namespace reference

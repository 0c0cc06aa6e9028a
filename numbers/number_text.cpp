/*
 * Splits a number text into sign, digit runs and exponent in one pass from left to right.
 * ScanNumber asks a Scanner for each piece in grammar order, and the Scanner's position only moves
 * forward. The digit runs are views into the caller's text, so they are valid only while it lives.
 */
#include "numbers/number_text.h"

namespace numbers {
namespace {

// Where the exponent reading stops: the digit that brings it to this is the last one read.
constexpr long kExponentLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool done() const { return at_ == text_.size(); }
    bool next(char c) const { return !done() && text_[at_] == c; }
    bool nextIsDigit() const { return !done() && IsDigit(text_[at_]); }

    void skipBlanks() {
        while (next(' ')) ++at_;
    }
    std::string_view digits() {
        const size_t start = at_;
        while (nextIsDigit()) ++at_;
        return text_.substr(start, at_ - start);
    }
    // Call only after nextIsDigit(), as neither the end nor the character is checked here.
    int digit() { return text_[at_++] - '0'; }
    bool take(std::string_view what) {
        // Near the end substr gives a shorter piece, which compares unequal, so nothing is read
        // past the text.
        if (text_.substr(at_, what.size()) != what) return false;
        at_ += what.size();
        return true;
    }
    bool takeOneOf(char a, char b) {
        if (!next(a) && !next(b)) return false;
        ++at_;
        return true;
    }
    // Takes an optional sign; true for a minus.
    bool takeSign() {
        const bool minus = next('-');
        takeOneOf('+', '-');
        return minus;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

std::optional<NumberText> ScanNumber(std::string_view text, const NumberFormat &format) {
    Scanner in(text);
    NumberText number;

    in.skipBlanks();
    number.negative = in.takeSign();
    number.whole = in.digits();
    const bool hasSeparator = in.take(format.separatorText());
    if (hasSeparator) number.fraction = in.digits();
    if (number.whole.empty() && !hasSeparator) return std::nullopt;

    if (in.takeOneOf('E', 'e')) {
        const bool negativeExponent = in.takeSign();
        // In "1e5000" the exponent reaches 500, the last 0 stays unread and the done() check below
        // refuses the text. From 499 one more digit is still taken, so the magnitude is at most
        // 4999.
        while (in.nextIsDigit() && number.exponent < kExponentLimit)
            number.exponent = number.exponent * 10 + in.digit();
        if (negativeExponent) number.exponent = -number.exponent;
    }
    in.skipBlanks();
    if (!in.done()) return std::nullopt;
    return number;
}

}  // namespace numbers

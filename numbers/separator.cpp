/*
 * Keeps one decimal separator for the whole process, as a character and as its UTF-8 text, which
 * are set together so that they agree, and "." until SetDecimalSeparator is called.
 */
#include "numbers/separator.h"

#include "numbers/utf8.h"

namespace numbers {
namespace {

struct Separator {
    char32_t character = U'.';
    std::string text = ".";
};

Separator &Current() {
    static Separator separator;
    return separator;
}

}  // namespace

char32_t DecimalSeparator() { return Current().character; }

void SetDecimalSeparator(char32_t separator) {
    Current().character = separator;
    Current().text = EncodeUtf8(separator);
}

// The reference is to the shared text, so a later SetDecimalSeparator shows through it.
const std::string &DecimalSeparatorText() { return Current().text; }

char32_t SeparatorFromSymbol(const std::string &symbol) {
    const auto first = DecodeFirstUtf8(symbol);
    return first ? *first : U'.';
}

}  // namespace numbers

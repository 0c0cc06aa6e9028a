/*
 * Keeps the separator both as a character and as UTF-8 text, encoded once at construction.
 */
#include "numbers/number_format.h"

#include "numbers/utf8.h"

namespace numbers {

NumberFormat::NumberFormat(char32_t separator)
    : separator_(separator), separatorText_(EncodeUtf8(separator)) {}

NumberFormat NumberFormat::FromLocaleSymbol(std::string_view symbol) {
    const auto first = DecodeFirstUtf8(symbol);
    return NumberFormat(first ? *first : U'.');
}

}  // namespace numbers

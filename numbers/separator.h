#pragma once
// The decimal separator of number text: one Unicode character, "," with Russian
// regional settings. Parse and format use the current one from their next call on.

#include <string>

namespace numbers {

char32_t DecimalSeparator();
void SetDecimalSeparator(char32_t separator);

// The separator as UTF-8 text, as parse and format compare and write it.
const std::string &DecimalSeparatorText();

// The first character of a locale's decimal symbol given as UTF-8 text, or '.' when
// the text is empty or not valid UTF-8.
//   SeparatorFromSymbol(",") -> U','     SeparatorFromSymbol("") -> U'.'
char32_t SeparatorFromSymbol(const std::string &symbol);

}  // namespace numbers

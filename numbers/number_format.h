#pragma once
// How number text is written: its decimal separator, one Unicode character ("," with
// Russian regional settings, "." in the C locale). Parse and format take it as a value;
// the application reads it from the user's locale.

#include <string>
#include <string_view>

namespace numbers {

class NumberFormat {
public:
    // The point, as when no locale says otherwise.
    NumberFormat() : NumberFormat(U'.') {}
    explicit NumberFormat(char32_t separator);

    // The first character of a locale's decimal symbol given as UTF-8 text, or the point
    // when the text is empty or not valid UTF-8:
    //   FromLocaleSymbol(",") -> ","     FromLocaleSymbol("") -> "."
    static NumberFormat FromLocaleSymbol(std::string_view symbol);

    char32_t separator() const { return separator_; }
    // The separator as UTF-8 text, as parse and format compare and write it.
    const std::string &separatorText() const { return separatorText_; }

private:
    char32_t separator_;
    std::string separatorText_;
};

}  // namespace numbers

#pragma once
// A double as d.ddd…e±x with `fraction` digits after the point, correctly rounded, in
// [first, last); returns the end of what it wrote:
//   WriteScientific(text, text + 32, 1234.5, 4) -> "1.2345e+03"
// It is std::to_chars where the C++ library has it for doubles, snprintf of the C locale
// where it has not (emscripten's), chosen by the build.

namespace numbers {

char *WriteScientific(char *first, char *last, double value, int fraction);

}  // namespace numbers

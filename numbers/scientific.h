#pragma once
// A double in scientific notation, correctly rounded to `digits` digits after the first:
//   Scientific(1924.0 / 3600, 17) -> "5.34444444444444500e-01"
// The C++ library's std::to_chars where it has one for doubles; emscripten's libc++ has
// none, and there its C library's printf, which rounds correctly, writes it.

#include <string>

namespace numbers {

std::string Scientific(double value, int digits);

}  // namespace numbers

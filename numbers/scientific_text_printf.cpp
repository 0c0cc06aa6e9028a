#include <cstdio>

#include "numbers/scientific_text.h"

namespace numbers {

// musl's printf, in the only locale a WebAssembly program has, writes as to_chars does.
char *WriteScientific(char *first, char *last, double value, int fraction) {
    const int written =
        std::snprintf(first, static_cast<size_t>(last - first), "%.*e", fraction, value);
    return first + written;
}

}  // namespace numbers

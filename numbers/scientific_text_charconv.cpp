/*
 * Hands back the end pointer of to_chars, which marks the text's end since no NUL is written.
 */
#include <charconv>

#include "numbers/scientific_text.h"

namespace numbers {

char *WriteScientific(char *first, char *last, double value, int fraction) {
    return std::to_chars(first, last, value, std::chars_format::scientific, fraction).ptr;
}

}  // namespace numbers

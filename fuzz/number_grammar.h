#pragma once
// An independent statement of which texts are numbers, for checking the parse: the
// grammar as a finite automaton, and the exponent's rule on top of it.

#include <string>

namespace reference {

// The pieces of a text the grammar accepts.
struct NumberText {
    bool negative;
    std::string whole, fraction;  // the digits before and after the separator
    long exponent;
};

// Whether text is a number with this separator, and its pieces when it is. The separator
// is not empty and shares no character with the rest of the grammar.
bool Recognise(const std::string &text, const std::string &separator, NumberText &pieces);

}  // namespace reference

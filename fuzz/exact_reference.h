#pragma once
// Exact references for the number rules, written independently of numbers/.

#include <string>

#include "number_grammar.h"

namespace reference {

enum class Outcome { Value, NotANumber, Overflow };

struct Parsed {
    Outcome outcome;
    double value;
};

// The text's exact value rounded to nearest, ties to even, to a 64-bit significand and
// then to a double; beyond the extended range the text is no number, beyond the doubles
// it overflows.
Parsed ExactValue(const NumberText &pieces);

// The general 15-digit format written from the double's exact decimal expansion:
// rounded to 18 significant digits (ties to even), then to 15 (a 16th digit of 5 or more
// rounds up).
std::string ExactFormat(double value, const std::string &separator);

}  // namespace reference

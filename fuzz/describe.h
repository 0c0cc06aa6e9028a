#pragma once
// How the checks write values and texts into what they report.

#include <string>

namespace reference {

// Every bit of the double: "0x1.8p+1".
std::string Hex(double value);

// The text in double quotes, its bytes outside printable ASCII (and quote and backslash)
// written as \xNN.
std::string Quoted(const std::string &text);

}  // namespace reference

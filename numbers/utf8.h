#pragma once
// The little UTF-8 that number and formula texts need: one character in, one character out.

#include <optional>
#include <string>
#include <string_view>

namespace numbers {

std::string EncodeUtf8(char32_t character);

// The first character of the text, or nothing when the text is empty or does not
// begin with a well-formed UTF-8 sequence.
std::optional<char32_t> DecodeFirstUtf8(std::string_view text);

// The bytes of the text's first character: its well-formed sequence's, else the one byte.
size_t FirstCharacterLength(std::string_view text);

}  // namespace numbers

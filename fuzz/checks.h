#pragma once
// What each fuzz target checks of one input, shared by the fuzzers and by the test that
// replays their corpora. A check answers what the code did differently from the
// references, or nothing when they agree.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace reference {

using Check = std::optional<std::string> (*)(const uint8_t *data, size_t size);

// ParseNumber against the grammar's recogniser and the exact value. The first byte picks
// the separator ("," when even, "." when odd); the rest is the text.
std::optional<std::string> CheckParse(const uint8_t *data, size_t size);

// FormatNumber against the exact two-stage rounding, for the double in the first eight
// bytes; and what it writes reads back to a double written the same way. The ninth byte
// picks the separator ("." when odd, "," otherwise).
std::optional<std::string> CheckFormat(const uint8_t *data, size_t size);

}  // namespace reference

#pragma once
// How a fuzz target reports a difference: on standard error, then abort(), which libFuzzer
// takes for a crash and keeps the input of.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace reference {

inline int StopOnDifference(const std::optional<std::string> &difference) {
    if (!difference) return 0;
    std::fprintf(stderr, "%s\n", difference->c_str());
    std::abort();
}

}  // namespace reference

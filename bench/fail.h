#pragma once
// Ends the benchmark with a message on standard error.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

[[noreturn]] inline void Fail(const std::string &why) {
    std::fprintf(stderr, "startup_benchmark: %s\n", why.c_str());
    std::exit(1);
}

}  // namespace bench

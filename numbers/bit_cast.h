#pragma once
// std::bit_cast, which the C++ library of Debian's emscripten (3.1.6) does not have yet; GCC
// and clang both have the builtin it is made of.

namespace numbers {

template <class To, class From>
constexpr To BitCast(const From &from) {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

}  // namespace numbers

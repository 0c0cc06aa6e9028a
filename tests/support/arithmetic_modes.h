#pragma once
// The modes of the two units that compute the program's numbers, as a test reads and
// disturbs them: the x87 unit's precision and rounding, in which Ext computes, and the SSE
// unit's rounding, in which doubles do.

#include <cstdint>
#include <ostream>

struct ArithmeticModes {
    std::uint16_t x87;  // the control word's precision (bits 8-9) and rounding (bits 10-11)
    std::uint32_t sse;  // MXCSR's rounding (bits 13-14)

    bool operator==(const ArithmeticModes &) const = default;
};
std::ostream &operator<<(std::ostream &out, const ArithmeticModes &modes);

// 64-bit precision, and rounding to nearest in both units: what the number rules need.
constexpr ArithmeticModes kExtendedToNearest{0x0300, 0x0000};

ArithmeticModes CurrentModes();
void SetModes(const ArithmeticModes &modes);

// The x87 unit in 53-bit precision, and both units rounding toward zero: as a process may
// start, on Windows above all, or a library may leave it.
void DisturbArithmetic();

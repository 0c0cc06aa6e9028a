/*
 * Reads and sets the x87 unit's precision and rounding and the SSE unit's rounding through their
 * control registers. Reading and writing use the same masks, so CurrentModes gives back what
 * SetModes put in.
 */
#include "arithmetic_modes.h"

namespace {

constexpr std::uint16_t kX87Modes = 0x0F00, kX87Precision53TowardZero = 0x0E00;
constexpr std::uint32_t kSseRounding = 0x6000, kSseTowardZero = 0x6000;

std::uint16_t ControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::uint32_t Mxcsr() {
    std::uint32_t word;
    asm volatile("stmxcsr %0" : "=m"(word));
    return word;
}

}  // namespace

std::ostream &operator<<(std::ostream &out, const ArithmeticModes &modes) {
    return out << std::hex << std::showbase << "{x87 " << modes.x87 << ", SSE " << modes.sse << "}"
               << std::dec << std::noshowbase;
}

ArithmeticModes CurrentModes() {
    return {std::uint16_t(ControlWord() & kX87Modes), Mxcsr() & kSseRounding};
}

void SetModes(const ArithmeticModes &modes) {
    // Replaces just the masked bits: the exception masks in the same word are carried over, as
    // clearing one would let a floating-point exception trap.
    const std::uint16_t word = (ControlWord() & ~kX87Modes) | modes.x87;
    asm volatile("fldcw %0" : : "m"(word));
    const std::uint32_t mxcsr = (Mxcsr() & ~kSseRounding) | modes.sse;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

void DisturbArithmetic() { SetModes({kX87Precision53TowardZero, kSseTowardZero}); }

/*
 * Converts one code point to UTF-8 bytes and back, moving six bits for each continuation byte.
 * FirstCharacterLength uses both directions: it measures the re-encoded character, which equals
 * the length read because the decoder accepts only the shortest form.
 */
#include "numbers/utf8.h"

namespace numbers {

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes carry 4 + 6 + 6 bits: U+2212 becomes E2 88 92.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::optional<char32_t> DecodeFirstUtf8(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    int length;
    char32_t c;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07;
    } else {
        // A continuation byte, or a byte from F8 up, cannot begin a character.
        return std::nullopt;
    }
    // This check keeps text[i] in the loop below within the view.
    if (text.size() < static_cast<size_t>(length)) return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by length, the table refuses overlong forms: C0 AF would give 0x2F, below the 0x80
    // that two bytes start at. Surrogates and values above 0x10FFFF are refused too.
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

size_t FirstCharacterLength(std::string_view text) {
    const std::optional<char32_t> first = DecodeFirstUtf8(text);
    // A malformed start counts as one byte, so a scan can step past it; empty text also gives 1.
    return first ? EncodeUtf8(*first).size() : 1;
}

}  // namespace numbers

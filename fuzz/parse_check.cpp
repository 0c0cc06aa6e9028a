/*
 * Compares ParseNumber with a reference on one text: Recognise decides whether it is a number,
 * ExactValue what it is worth. Both sides are brought to a Parsed, with ParseNumber's exceptions
 * turned into outcomes, so that one comparison covers values and failures alike. The first input
 * byte picks the separator and the rest is the text.
 */
#include <cstring>

#include "checks.h"
#include "describe.h"
#include "exact_reference.h"
#include "numbers/numbers.h"

namespace reference {
namespace {

std::string Described(const Parsed &parsed) {
    switch (parsed.outcome) {
        case Outcome::Value:
            return Hex(parsed.value);
        case Outcome::NotANumber:
            return "EConvertError";
        case Outcome::Overflow:
            return "EOverflow";
    }
    return "";
}

}  // namespace

std::optional<std::string> CheckParse(const uint8_t *data, size_t size) {
    if (size == 0) return std::nullopt;
    const std::string separator = data[0] % 2 ? "." : ",";
    const numbers::NumberFormat format(static_cast<char32_t>(separator[0]));
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    const auto call = [&] { return "ParseNumber(" + Quoted(text) + ", '" + separator + "')"; };

    NumberText pieces;
    Parsed wanted{Outcome::NotANumber, 0};
    if (Recognise(text, separator, pieces)) wanted = ExactValue(pieces);

    Parsed got{Outcome::Value, 0};
    try {
        got.value = numbers::ParseNumber(text, format);
    } catch (const numbers::EConvertError &e) {
        got.outcome = Outcome::NotANumber;
        // The message must quote the text whole; message() is used since what() would end at a NUL
        // in it.
        if (e.message() != "'" + text + "' is not a valid floating point value")
            return call() + " failed with the message " + Quoted(e.message());
    } catch (const numbers::EOverflow &) {
        got.outcome = Outcome::Overflow;
    }
    // Values count only when both sides gave one, and by their bytes, as == would take -0.0 for
    // 0.0.
    const bool same = got.outcome == wanted.outcome &&
                      (got.outcome != Outcome::Value ||
                       std::memcmp(&got.value, &wanted.value, sizeof got.value) == 0);
    if (same) return std::nullopt;
    return call() + " gave " + Described(got) + ", wanted " + Described(wanted);
}

}  // namespace reference

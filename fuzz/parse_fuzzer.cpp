// ParseNumber against the grammar's independent recogniser and the exact value.
// The first byte picks the separator: "," when even, "." when odd.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "exact_reference.h"
#include "numbers/numbers.h"

// Returns 0 on agreement or empty input and aborts on a difference in outcome, message or value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    const std::string separator = data[0] % 2 ? "." : ",";
    const numbers::NumberFormat format(static_cast<char32_t>(separator[0]));
    // The length is passed explicitly, so NUL bytes stay in the text. The bytes 0x31 '1' '.' '5'
    // test "1.5" with the point, 0x31 being odd.
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);

    reference::NumberText pieces;
    reference::Parsed wanted{reference::Outcome::NotANumber, 0};
    // When Recognise refuses the text it leaves pieces unset, so ExactValue runs only after it
    // succeeds; otherwise wanted stays NotANumber.
    if (reference::Recognise(text, separator, pieces)) wanted = reference::ExactValue(pieces);

    reference::Outcome got;
    double value = 0;
    try {
        value = numbers::ParseNumber(text, format);
        got = reference::Outcome::Value;
    } catch (const numbers::EConvertError &e) {
        got = reference::Outcome::NotANumber;
        if (e.message() != "'" + text + "' is not a valid floating point value") std::abort();
    } catch (const numbers::EOverflow &) {
        got = reference::Outcome::Overflow;
    }
    if (got != wanted.outcome) {
        std::fprintf(stderr, "outcome %d, wanted %d\n", static_cast<int>(got),
                     static_cast<int>(wanted.outcome));
        std::abort();
    }
    // Comparing bytes tells -0.0, which "-0" parses to, from 0.0.
    if (got == reference::Outcome::Value && std::memcmp(&value, &wanted.value, sizeof value) != 0) {
        // The %a form is exact, so even neighbouring doubles print differently.
        std::fprintf(stderr, "value %a, wanted %a\n", value, wanted.value);
        std::abort();
    }
    return 0;
}

// Random cases of the page's core, the same on every build: case I of seed S is made from
// its own random stream, so one case can be written out alone. A case is one of
//   - a number text parsed, with "," or "." as the separator;
//   - a double formatted;
//   - a dialog's solve pass over random field and unit texts, with the worked solution
//     offered after it, as plain text and HTML.
// What each case gives is written as text; the x87 build and the WebAssembly build must
// write the same.
//   core_cases digests SEED FIRST COUNT   one line per 1000 cases: the first case and a digest
//   core_cases show SEED FIRST COUNT      every case's text
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue.h"
#include "formulas/registry.h"
#include "numbers/numbers.h"
#include "outcome_json.h"
#include "page_dialog.h"

namespace {

using numbers::NumberFormat;

// SplitMix64: small, and the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // 0 … n − 1
    unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }
    bool chance(unsigned percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

std::string Digits(Random &random, unsigned most) {
    std::string digits;
    for (unsigned n = random.below(most + 1); n > 0; --n) digits += char('0' + random.below(10));
    return digits;
}

double Double(Random &random) {
    switch (random.below(3)) {
    case 0: {  // any finite double, subnormals included
        double value;
        std::uint64_t bits = random.next();
        if ((bits >> 52 & 0x7FF) == 0x7FF) bits &= ~(std::uint64_t{1} << 62);
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    case 1: {  // a quotient of small integers, whose digits run on
        const double dividend = random.below(100000);
        return dividend / double(1 + random.below(10000));
    }
    default: {  // a decimal of a few digits: a quotient of doubles, rounded alike everywhere
        static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
        const double digits = random.below(1000000);
        return digits / kPowers[random.below(13)];
    }
    }
}

// A number text as a pupil types one, with now and then what a number field must refuse.
std::string NumberText(Random &random, const NumberFormat &format) {
    switch (random.below(20)) {
    case 0: return "";
    case 1:
    case 2: {  // a double written out to as many as 20 digits
        // One draw after the other: the order of a call's arguments is the compiler's.
        const int digits = int(random.below(20));
        const double value = Double(random);
        char text[64];
        std::snprintf(text, sizeof text, "%.*e", digits, value);
        std::string written = text;
        if (const size_t point = written.find('.'); point != std::string::npos)
            written.replace(point, 1, format.separatorText());
        return written;
    }
    case 3: {  // anything at all, from the characters of numbers and a few others
        static const char *const kPieces[] = {"0", "1", "5", "9", ",", ".", "e", "E", "-", "+", " ",
                                             "\t", "x", "е", "٫", "1e400", "9999"};
        std::string text;
        for (unsigned n = random.below(8); n > 0; --n) text += kPieces[random.below(17)];
        return text;
    }
    default: {  // school numbers: a few digits, a fraction, now and then an exponent
        std::string text;
        if (random.chance(5)) text += " ";
        if (random.chance(10)) text += random.chance(50) ? "-" : "+";
        text += Digits(random, random.chance(80) ? 4 : 20);
        if (random.chance(50)) text += format.separatorText() + Digits(random, random.chance(80) ? 3 : 20);
        if (random.chance(15)) {
            text += random.chance(50) ? "e" : "E";
            if (random.chance(50)) text += random.chance(50) ? "-" : "+";
            text += Digits(random, random.chance(90) ? 2 : 4);
        }
        if (random.chance(5)) text += " ";
        return text;
    }
    }
}

std::string Quoted(const std::string &text) { return "\"" + text + "\""; }

std::string ParseCase(Random &random, const NumberFormat &format) {
    const std::string text = NumberText(random, format);
    std::string result = "parse " + Quoted(text) + " -> ";
    try {
        const double value = numbers::ParseNumber(text, format);
        char bits[32];
        std::uint64_t raw;
        std::memcpy(&raw, &value, sizeof raw);
        std::snprintf(bits, sizeof bits, "%016" PRIx64, raw);
        return result + bits;
    } catch (const numbers::Exception &failure) {
        return result + failure.message();
    }
}

std::string FormatCase(Random &random, const NumberFormat &format) {
    const double value = Double(random);
    std::uint64_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    char bits[32];
    std::snprintf(bits, sizeof bits, "%016" PRIx64, raw);
    return std::string("format ") + bits + " -> " + numbers::FormatNumber(value, format);
}

std::string SolveCase(Random &random, const NumberFormat &format) {
    const auto registry = formulas::Registry();
    const formulas::DialogTable &table = *registry[random.below(unsigned(registry.size()))];
    web::PageDialog dialog(table.name, format);
    const size_t rows = table.quantities.size();
    web::Texts fields(rows), units(rows);
    const unsigned empty = random.below(unsigned(rows));
    std::string result = std::string("solve ") + table.name;
    for (size_t row = 0; row < rows; ++row) {
        if (row != empty) fields[row] = NumberText(random, format);
        if (const formulas::UnitBoxSpec *box = formulas::UnitBoxOf(table.quantities[row])) {
            const unsigned pick = random.below(unsigned(box->items.size()) + 1);
            units[row] = pick < box->items.size() ? box->items[pick] : random.chance(50) ? "" : "Кг";
        }
        result += " " + Quoted(fields[row]) + "/" + Quoted(units[row]);
    }
    const web::SolveOutcome outcome = dialog.solve(fields, units);
    result += " -> " + web::OutcomeJson(table, outcome);
    for (const formulas::PassOutcome::Written &written : outcome.written) fields[written.row] = written.text;
    return result + " " + web::SolutionJson(dialog.solution(fields, units));
}

std::string Case(std::uint64_t seed, std::uint64_t index) {
    Random random(seed * 0x100000001B3u + index);
    const NumberFormat format(random.chance(50) ? U',' : U'.');
    switch (index % 4) {
    case 0: return ParseCase(random, format);
    case 1: return FormatCase(random, format);
    default: return SolveCase(random, format);
    }
}

// FNV-1a over the cases' texts.
std::uint64_t Digest(std::uint64_t digest, const std::string &text) {
    for (const char c : text) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    return (digest ^ '\n') * 0x100000001B3u;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 5 || (std::strcmp(argv[1], "digests") && std::strcmp(argv[1], "show"))) {
        std::fprintf(stderr, "usage: %s digests|show SEED FIRST COUNT\n", argv[0]);
        return 2;
    }
    numbers::EstablishExtendedArithmetic();
    const bool show = !std::strcmp(argv[1], "show");
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const std::uint64_t first = std::strtoull(argv[3], nullptr, 10);
    const std::uint64_t count = std::strtoull(argv[4], nullptr, 10);
    constexpr std::uint64_t kBlock = 1000;
    for (std::uint64_t block = first; block < first + count; block += kBlock) {
        std::uint64_t digest = 0xCBF29CE484222325u;
        for (std::uint64_t index = block; index < std::min(block + kBlock, first + count); ++index) {
            const std::string text = Case(seed, index);
            if (show) std::printf("%" PRIu64 " %s\n", index, text.c_str());
            digest = Digest(digest, text);
        }
        if (!show) std::printf("%" PRIu64 " %016" PRIx64 "\n", block, digest);
    }
    return 0;
}

#include "numbers/unit_names.h"

#include <optional>
#include <string>
#include <utility>

namespace numbers {
namespace {

struct BaseUnit {
    std::string_view text;
    std::string_view words;
    std::string_view afterPreposition = {};  // "на тонну", "в секунду"; empty: unchanged
    bool isTime = false;                // a quotient by a time is read "в", not "на"
};

constexpr BaseUnit kBaseUnits[] = {
    {"Дж", "джоуль"},
    {"В", "вольт"},
    {"А", "ампер"},
    {"Ом", "ом"},
    {"Н", "ньютон"},
    // The kilonewton is written with a capital К, as its unit box lists it.
    {"КН", "килоньютон"},
    {"Кл", "кулон"},
    {"Вт", "ватт"},
    {"г", "грамм"},
    {"т", "тонна", "тонну"},
    {"м", "метр"},
    {"сек", "секунда", "секунду", true},
    {"с", "секунда", "секунду", true},
    {"мин", "минута", "минуту", true},
    {"ч", "час", "", true},
    // The degree sign and the Cyrillic capital С.
    {"°С", "градус Цельсия"},
    {"дптр", "диоптрия", "диоптрию"},
    {"Гц", "герц"},
    {"%", "процент"},
    {"Па", "паскаль"},
    {"л", "литр"},
    {"Тл", "тесла"},
    {"Вб", "вебер"},
    // A count has no unit: the label beside a number of oscillations says what it counts.
    {"колебаний", "колебаний"},
};

constexpr std::pair<std::string_view, std::string_view> kPrefixes[] = {
    {"к", "кило"},  {"М", "мега"},  {"Г", "гига"},   {"г", "гекто"},
    {"д", "деци"},  {"с", "санти"}, {"м", "милли"}, {"мк", "микро"}, {"н", "нано"},
};

// A base unit with its prefix's words, or nothing.
struct Simple {
    std::string prefix;
    const BaseUnit *base;
};

std::optional<Simple> SimpleUnit(std::string_view text) {
    // A whole text that is a base unit is one: "м" is the metre, "мин" the minute.
    for (const BaseUnit &base : kBaseUnits)
        if (base.text == text) return Simple{"", &base};
    for (const auto &[prefix, words] : kPrefixes) {
        if (!text.starts_with(prefix)) continue;
        for (const BaseUnit &base : kBaseUnits)
            if (base.text == text.substr(prefix.size())) return Simple{std::string(words), &base};
    }
    return std::nullopt;
}

// One factor: a simple unit, perhaps squared or cubed.
struct Factor {
    Simple unit;
    int power = 1;
};

std::optional<Factor> FactorOf(std::string_view text) {
    int power = 1;
    if (text.ends_with("^2")) power = 2;
    if (text.ends_with("^3")) power = 3;
    if (power > 1) text.remove_suffix(2);
    const std::optional<Simple> unit = SimpleUnit(text);
    if (!unit) return std::nullopt;
    return Factor{*unit, power};
}

std::string_view PowerAdjective(int power) {
    return power == 2 ? "квадратный " : power == 3 ? "кубический " : "";
}

std::string Numerator(const Factor &factor) {
    return std::string(PowerAdjective(factor.power)) + factor.unit.prefix +
           std::string(factor.unit.base->words);
}

std::string Denominator(const Factor &factor) {
    const BaseUnit &base = *factor.unit.base;
    const std::string noun =
        factor.unit.prefix +
        std::string(base.afterPreposition.empty() ? base.words : base.afterPreposition);
    if (!base.isTime) return "на " + std::string(PowerAdjective(factor.power)) + noun;
    const std::string_view power =
        factor.power == 2 ? " в квадрате" : factor.power == 3 ? " в кубе" : "";
    return "в " + noun + std::string(power);
}

// The words of a product of factors, "" where one of them names no unit.
std::string Product(std::string_view text) {
    std::string words;
    while (true) {
        const size_t star = text.find('*');
        const std::optional<Factor> factor = FactorOf(text.substr(0, star));
        if (!factor) return {};
        words += Numerator(*factor);
        if (star == std::string_view::npos) return words;
        words += '-';
        text.remove_prefix(star + 1);
    }
}

// The words of what follows the "/": one factor, or a product in brackets, which is read
// "на" and then as it stands: "(кг*°С)" is "на килограмм-градус Цельсия".
std::string Divisor(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')') && text.size() > 2) {
        const std::string product = Product(text.substr(1, text.size() - 2));
        return product.empty() ? product : "на " + product;
    }
    const std::optional<Factor> divisor = FactorOf(text);
    return divisor ? Denominator(*divisor) : std::string();
}

std::string Composed(std::string_view unit) {
    const size_t slash = unit.find('/');
    std::string words = Product(unit.substr(0, slash));
    if (words.empty() || slash == std::string_view::npos) return words;
    const std::string divisor = Divisor(unit.substr(slash + 1));
    if (divisor.empty()) return {};
    return words + " " + divisor;
}

}  // namespace

// The blank alone is kNoUnit, and no prefix or power of it is a unit.
std::string UnitInWords(std::string_view unit) {
    return unit == std::string_view(kNoUnit) ? "безразмерная величина" : Composed(unit);
}

}  // namespace numbers

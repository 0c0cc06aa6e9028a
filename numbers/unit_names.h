#pragma once
// Unit texts in words, as a screen reader speaks them, composed from the text: a base unit
// with a prefix of ten's powers, "^2" and "^3", a product "*" read as a hyphen, a quotient
// "/" read "в" before a time and "на" before anything else, brackets around a product after
// the "/":
//   UnitInWords("кОм")       -> "килоом"
//   UnitInWords("м/с^2")     -> "метр в секунду в квадрате"
//   UnitInWords("кг/м^3")    -> "килограмм на кубический метр"
//   UnitInWords("Ом*мм^2/м") -> "ом-квадратный миллиметр на метр"
//   UnitInWords("Дж/(кг*°С)") -> "джоуль на килограмм-градус Цельсия"
//   UnitInWords("Кг")        -> "" (no unit)
//   UnitInWords(kNoUnit)     -> "безразмерная величина"

#include <string>
#include <string_view>

namespace numbers {

// The unit label of a number without a unit, a coefficient or a ratio: a blank, which a
// worked solution writes as nothing.
inline constexpr const char *kNoUnit = " ";

std::string UnitInWords(std::string_view unit);

}  // namespace numbers

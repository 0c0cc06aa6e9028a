#pragma once
// Unit texts in words, as a screen reader speaks them:
//   UnitInWords("м/с^2") -> "метр в секунду в квадрате"    UnitInWords("кОм") -> "килоом"
//   UnitInWords("Кг")    -> "" (no unit)

#include <string_view>

namespace numbers {

std::string_view UnitInWords(std::string_view unit);

}  // namespace numbers

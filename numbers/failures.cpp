#include "numbers/failures.h"

namespace numbers {

EConvertError EConvertError::NotANumber(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

EConvertError EConvertError::NotAUnit(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid unit");
}

}  // namespace numbers

#include "numbers/failures.h"

#include <type_traits>

namespace numbers {

// The application's handler catches Exception; tests and callers may catch EMathError.
static_assert(std::is_base_of_v<Exception, EConvertError>);
static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
static_assert(std::is_base_of_v<EMathError, EOverflow>);
static_assert(std::is_base_of_v<Exception, EMathError>);

// The text is copied by its length into the message, so the view need not outlive this call.
EConvertError EConvertError::NotANumber(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

EConvertError EConvertError::NotAUnit(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid unit");
}

std::string ErrorBoxText(std::string_view message) {
    // The last byte of UTF-8 text is below "." only where its last character is.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return std::string(message);
    return std::string(message) + '.';
}

}  // namespace numbers

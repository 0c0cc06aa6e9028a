#pragma once
// The failures of number handling. Each carries its fixed English message;
// the application's handler shows it in the error box.
//
//   Exception
//   ├── EConvertError   "'abc' is not a valid floating point value"
//   └── EMathError
//       ├── EZeroDivide "Floating point division by zero"
//       ├── EInvalidOp  "Invalid floating point operation"
//       └── EOverflow   "Floating point overflow"

#include <stdexcept>
#include <string>
#include <string_view>

namespace numbers {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    std::string message() const { return what(); }
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
    // "'<text>' is not a valid floating point value"
    static EConvertError NotANumber(std::string_view text);
    // "'<text>' is not a valid unit"
    static EConvertError NotAUnit(std::string_view text);
};

class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace numbers

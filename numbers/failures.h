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

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace numbers {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    // The whole message, also when the text it quotes holds a NUL character.
    const std::string &message() const { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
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

// What the error box shows for a failure's message: the message and a final ".", unless it
// is empty or its last character is "." or one below it:
//   "Floating point overflow" -> "Floating point overflow."      "a b." -> "a b."
std::string ErrorBoxText(std::string_view message);

}  // namespace numbers

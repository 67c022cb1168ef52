#pragma once
// The errors that end a run. Nothing in the run catches them; a front end
// reports them with ErrorReportText.

#include "solver/Extended.h" // EOverflow, "Floating point overflow"

#include <exception>
#include <stdexcept>
#include <string>

// A text the integer or real conversion rejected.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The whole message: the answer in it byte for byte, where what() stops at
    // a NUL byte the answer may hold.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// An order outside 1..MaxOrder: refused before anything is appended.
class EInvalidOrder : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of an error that ended a run, byte for byte.
std::string ErrorMessage(const std::exception& e);

// The text of the error report: the message followed by "." unless it already
// ends in "." or in a character whose code point is below "." (a blank, "!",
// "-", ...). "Floating point overflow" -> "Floating point overflow.".
std::string ErrorReportText(const std::string& message);

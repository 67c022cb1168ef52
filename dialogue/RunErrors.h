#pragma once
// The errors that end a run. Nothing in the run catches them; a front end
// reports them with ErrorReportText.

#include "solver/Extended.h" // EOverflow, "Floating point overflow"

#include <stdexcept>
#include <string>

// A text the integer or real conversion rejected.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An order outside 1..MaxOrder: refused before anything is appended.
class EInvalidOrder : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of the error report: the message followed by "." unless it already
// ends in "." or in a character whose code point is below "." (a blank, "!",
// "-", ...). "Floating point overflow" -> "Floating point overflow.".
std::string ErrorReportText(const std::string& message);

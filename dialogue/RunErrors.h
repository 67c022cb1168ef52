#pragma once
// The errors that end a run. Nothing in the run catches them; a front end
// reports them with ErrorReportText.

#include "solver/Extended.h" // EOverflow, "Floating point overflow"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

// A text the integer or real conversion rejected.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The message before + answer + after, which quotes the answer rejected.
    EConvertError(std::string_view before, std::string_view answer, std::string_view after)
        : EConvertError(std::string(before).append(answer).append(after))
    {
        answerStart_ = before.size();
        answerSize_ = answer.size();
    }
    // The whole message: the answer in it byte for byte, where what() stops at
    // a NUL byte the answer may hold.
    const std::string& Message() const { return message_; }
    // Where the quoted answer lies in Message(); size 0 when it quotes none.
    std::size_t AnswerStart() const { return answerStart_; }
    std::size_t AnswerSize() const { return answerSize_; }

private:
    std::string message_;
    std::size_t answerStart_ = 0;
    std::size_t answerSize_ = 0;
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

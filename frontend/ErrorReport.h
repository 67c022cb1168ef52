#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The text of the error report for what an event handler threw:
// std::bad_alloc -> "Out of memory.", an EConvertError -> its whole message
// (NUL bytes included) by ErrorReportText, any other std::exception -> its
// what() by ErrorReportText, anything else -> "Unknown exception.". The
// terminal front end reports this text whole.
std::string ErrorReportOf(std::exception_ptr error);

// A window's error box quotes at most this many characters of an answer.
inline constexpr std::size_t MaxBoxedAnswerCharacters = 300;

// The answer as a box quotes it: the whole answer up to 300 characters, else
// its first 300 and "…". Characters are UTF-8 sequences, counted by their
// first bytes, so a cut never splits one: 301 "é" -> 300 "é" (600 bytes) and "…".
std::string BoxedAnswer(std::string_view answer);

// ErrorReportOf's text as a window's box shows it, so that the box fits the
// screen and is laid out at once: a quoted answer as BoxedAnswer gives it,
// ''<300 characters>…'' is not a valid integer value.
std::string BoxedErrorReportOf(std::exception_ptr error);

// Runs an event handler behind the boundary every window's events go
// through: what it throws reaches report as BoxedErrorReportOf's text, and
// nothing passes on, so the program goes on.
void RunReportingErrors(const std::function<void()>& handler, const std::function<void(const std::string&)>& report);

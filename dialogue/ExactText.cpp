/*
 * Turns an accepted number text into an exact integer times a power of ten, and an exact quotient
 * into the transcript's number text. The reader moves one position through blanks, sign, digits,
 * separator and exponent, and reports no errors, so the text must have passed RealFromText first.
 * The writer rounds once to binary64 and leaves the layout to RealText.
 */
#include "dialogue/ExactText.h"

#include "dialogue/NumberText.h"
#include "solver/NearestDouble.h"

#include <cfloat>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

TExactDecimal ExactDecimalFromText(std::string_view text, std::string_view sep)
{
    std::size_t at = 0;
    const auto digitsFrom = [&](std::string& out) {
        while (at < text.size() && IsDigit(text[at]))
            out += text[at++];
    };
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::string digits;
    digitsFrom(digits);
    std::int64_t fractionDigits = 0;
    // An empty sep would match everywhere, so it is excluded and the text then has no fraction
    // part.
    if (!sep.empty() && text.substr(at, sep.size()) == sep) {
        at += sep.size();
        // Fraction digits join the whole digits in one string; only their count is kept, to move
        // the point back later.
        const std::size_t before = digits.size();
        digitsFrom(digits);
        fractionDigits = static_cast<std::int64_t>(digits.size() - before);
    }
    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            negativeExponent = text[at++] == '-';
        // An accepted text stops at 500 or more with no digit left, so this
        // stays small.
        while (at < text.size() && IsDigit(text[at]) && exponent < 500)
            exponent = exponent * 10 + (text[at++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    TExactDecimal value;
    // Leading zeros off: Boost reads a text that starts with 0 as octal.
    const std::size_t first = digits.find_first_not_of('0');
    // No nonzero digit, or no digit at all: the result is plain zero, and a minus sign is lost.
    if (first == std::string::npos)
        return value;
    value.digits = TExactInteger(digits.substr(first));
    if (negative)
        value.digits = -value.digits;
    // With sep ".", "0.050E3" leaves digits 50 and exponent 3 - 3 = 0, which is 50.
    value.exponent = exponent - fractionDigits;
    return value;
}

std::string ExactText(const TExactInteger& num, const TExactInteger& den, std::string_view sep)
{
    const TNearestDouble nearest = NearestDouble(num, den);
    // beyond carries the sign of a quotient that no finite binary64 can stand for, so
    // nearest.value is used only when it is 0.
    if (nearest.beyond > 0)
        return "> " + RealText(DBL_MAX, sep);
    if (nearest.beyond < 0)
        return "< " + RealText(-DBL_MAX, sep);
    return RealText(nearest.value, sep);
}

#pragma once
// The reading rule of RealFromText written the plain way, one step at a time in
// extended, as the oracle for its quicker paths (a word of up to eight bytes,
// digits in an integer): both must give the same bits, or both reject.

#include "solver/Extended.h"

#include <cstdint>
#include <optional>
#include <string_view>

inline std::optional<TExtended> ModelReading(std::string_view text, std::string_view sep)
{
    std::size_t i = 0;
    const auto digitAt = [&text](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    TExtended acc = 0;
    bool any = false;
    for (; digitAt(i); ++i, any = true)
        acc = acc * 10 + (text[i] - '0');
    std::int64_t fractionDigits = 0;
    if (!sep.empty() && text.substr(i).starts_with(sep)) {
        i += sep.size();
        any = true;
        for (; digitAt(i); ++i, ++fractionDigits)
            acc = acc * 10 + (text[i] - '0');
    }
    if (!any)
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        for (; digitAt(i) && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (digitAt(i))
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size() || IsInfinite(acc))
        return std::nullopt;
    const std::int64_t scale = exponent - fractionDigits;
    const TExtended value = scale != 0 ? ScaleByPowerOfTen(acc, scale) : acc;
    if (IsInfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

#include "solver/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

TDecimalFormat::TDecimalFormat(int t, bool chop) : t_(t), chop_(chop)
{
    if (t < 1 || t > 15)
        throw std::invalid_argument("decimal digits outside 1..15");
}

using namespace DecimalRounding;

TDecimal TDecimalFormat::Divide(TDecimal x, TDecimal y) const
{
    if (x.digits == 0)
        return {};
    // floor(|x| 10^(t+1) / |y|), long division a digit at a time (a solve
    // divides once a row): t + 1 or t + 2 digits for t-digit operands, enough
    // for the first dropped digit, which alone decides.
    const auto divisor = static_cast<std::uint64_t>(std::abs(y.digits));
    auto dividend = static_cast<std::uint64_t>(std::abs(x.digits));
    std::uint64_t quotient = dividend / divisor, rest = dividend % divisor;
    for (int k = 0; k <= t_; ++k) {
        rest *= 10; // below 10^16
        quotient = quotient * 10 + rest / divisor;
        rest %= divisor;
    }
    return Round((x.digits < 0) != (y.digits < 0), quotient, std::int64_t{x.exponent} - y.exponent - (t_ + 1));
}

TDecimal TDecimalFormat::FromDecimal(TDecimal v) const
{
    const bool negative = v.digits < 0;
    const auto magnitude = static_cast<std::uint64_t>(v.digits);
    return Round(negative, negative ? 0 - magnitude : magnitude, v.exponent);
}

TDecimal TDecimalFormat::FromExact(const TExactDecimal& v) const
{
    if (v.digits == 0)
        return {};
    const bool negative = v.digits < 0;
    const TExactInteger magnitude = negative ? TExactInteger(-v.digits) : v.digits;
    // Its number of digits, from its bit length (a digit or so short for long
    // ones), then its first t + 1 digits, which the rest cannot move (as in
    // Round), and the exponent of the last of them.
    const auto bits = static_cast<std::int64_t>(boost::multiprecision::msb(magnitude)) + 1;
    std::int64_t length = std::max<std::int64_t>(1, (bits * 1233) >> 12);
    while (magnitude >= ExactPowerOfTen(length))
        ++length;
    const std::int64_t dropped = std::max<std::int64_t>(0, length - (t_ + 1));
    const TExactInteger head = dropped > 0 ? TExactInteger(magnitude / ExactPowerOfTen(dropped)) : magnitude;
    return Round(negative, static_cast<std::uint64_t>(head), v.exponent + dropped);
}

bool MagnitudeGreater(TDecimal x, TDecimal y)
{
    const auto mx = static_cast<std::uint64_t>(std::abs(x.digits)), my = static_cast<std::uint64_t>(std::abs(y.digits));
    if (mx == 0 || my == 0)
        return mx != 0;
    // By the leading digit's power of ten, then digit by digit.
    const int lx = DigitCount64(mx), ly = DigitCount64(my);
    const std::int64_t leadX = std::int64_t{x.exponent} + lx, leadY = std::int64_t{y.exponent} + ly;
    if (leadX != leadY)
        return leadX > leadY;
    // Both widened to 19 digits, below 10^19 < 2^64.
    return mx * Tens64[static_cast<std::size_t>(19 - lx)] > my * Tens64[static_cast<std::size_t>(19 - ly)];
}

TExactDecimal ExactOf(TDecimal v) { return {TExactInteger(v.digits), v.exponent}; }

TExactDecimal ExactOf(double v)
{
    if (v == 0)
        return {};
    int exponent = 0;
    const double fraction = std::frexp(v, &exponent);
    // The 53 significant bits as an integer: v = m × 2^q.
    TExactInteger m(static_cast<std::int64_t>(std::ldexp(fraction, 53)));
    const int q = exponent - 53;
    if (q >= 0)
        return {m << q, 0};
    return {m * boost::multiprecision::pow(TExactInteger(5), static_cast<unsigned>(-q)), q};
}

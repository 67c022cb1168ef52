#include "solver/Decimal.h"

#include "solver/NearestDouble.h"

#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using TWide = TDecimalWide;
__extension__ typedef __int128 TSignedWide;

constexpr auto PowersOfTen = [] {
    std::array<TWide, 39> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k)
        p[k] = p[k - 1] * 10;
    return p;
}();

TWide PowerOfTen(int k) { return PowersOfTen[static_cast<std::size_t>(k)]; }

// The number of decimal digits of v > 0: from its bit length, which leaves
// two candidates, then one comparison.
int DigitCount(TWide v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    const int bits = high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
    const int guess = (bits * 1233) >> 12; // floor(bits × log10 2), at most one short
    return v >= PowerOfTen(guess) ? guess + 1 : guess;
}

} // namespace

TDecimalFormat::TDecimalFormat(int t, bool chop) : t_(t), chop_(chop)
{
    if (t < 1 || t > 15)
        throw std::invalid_argument("decimal digits " + std::to_string(t) + " outside 1..15");
}

using namespace DecimalRounding;

TDecimal TDecimalFormat::Round(bool negative, TWide magnitude, std::int64_t exponent) const
{
    if (magnitude >> 64 == 0) [[likely]]
        return Round(negative, static_cast<std::uint64_t>(magnitude), exponent);
    // Twenty digits or more: the kept ones and the rest apart, in 128 bits.
    const int dropped = DigitCount(magnitude) - t_;
    const TWide scale = PowerOfTen(dropped);
    const auto kept = static_cast<std::uint64_t>(magnitude / scale);
    const TWide rest = magnitude - kept * scale;
    return Finish(negative, kept, rest >= 5 * PowerOfTen(dropped - 1), exponent + dropped);
}

TDecimal TDecimalFormat::Divide(TDecimal x, TDecimal y) const
{
    if (x.digits == 0)
        return {};
    // |x| × 10^(t+1) / |y| has t + 1 or t + 2 digits for t-digit operands
    // (and more for a wider x): enough for the first dropped digit, which
    // alone decides. The remainder is below one unit of the last of them.
    const TWide numerator = TWide(std::uint64_t(std::abs(x.digits))) * PowerOfTen(t_ + 1);
    const TWide quotient = numerator / std::uint64_t(std::abs(y.digits));
    return Round((x.digits < 0) != (y.digits < 0), quotient,
                 std::int64_t{x.exponent} - y.exponent - (t_ + 1));
}

TDecimal TDecimalFormat::FromDecimal(TDecimal v) const
{
    const bool negative = v.digits < 0;
    return Round(negative, static_cast<TWide>(negative ? -static_cast<TSignedWide>(v.digits) : v.digits), v.exponent);
}

TDecimal TDecimalFormat::FromExact(const TExactDecimal& v) const
{
    if (v.digits == 0)
        return {};
    const bool negative = v.digits < 0;
    // Its first t + 1 digits (the rest cannot move the rounding, as in Round)
    // and the exponent of the last of them.
    std::string text = (negative ? TExactInteger(-v.digits) : v.digits).str();
    std::int64_t exponent = v.exponent;
    const auto keep = static_cast<std::size_t>(t_ + 1);
    if (text.size() > keep) {
        exponent += static_cast<std::int64_t>(text.size() - keep);
        text.resize(keep);
    }
    return Round(negative, static_cast<TWide>(std::stoull(text)), exponent);
}

bool MagnitudeGreater(TDecimal x, TDecimal y)
{
    const auto mx = static_cast<std::uint64_t>(std::abs(x.digits)), my = static_cast<std::uint64_t>(std::abs(y.digits));
    if (mx == 0 || my == 0)
        return mx != 0;
    // By the leading digit's power of ten, then digit by digit.
    const int lx = DigitCount(mx), ly = DigitCount(my);
    const std::int64_t leadX = std::int64_t{x.exponent} + lx, leadY = std::int64_t{y.exponent} + ly;
    if (leadX != leadY)
        return leadX > leadY;
    return TWide(mx) * PowerOfTen(38 - 19 - lx) > TWide(my) * PowerOfTen(38 - 19 - ly);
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

double NearestDouble(TDecimal v)
{
    const TExactInteger digits(v.digits);
    const auto ten = [](std::int64_t k) -> TExactInteger { return boost::multiprecision::pow(TExactInteger(10), static_cast<unsigned>(k)); };
    return v.exponent >= 0 ? NearestDouble(digits * ten(v.exponent), 1).value : NearestDouble(digits, ten(-v.exponent)).value;
}

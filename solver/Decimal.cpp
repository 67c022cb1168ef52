#include "solver/Decimal.h"

#include "solver/Extended.h" // RaiseOverflow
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

// The range, at the digit of 10^308 and of 10^-308: the largest binary64 is
// 1.7976931348623157081...E308, the smallest normal 2.2250738585072013830...E-308.
// A t-digit magnitude widened to 17 digits is compared with their first 17,
// which decides exactly: no t <= 15 digit value equals either.
constexpr std::int64_t AboveLargest17 = 17976931348623158;  // first 17-digit integer above 10^-291 × largest
constexpr std::int64_t BelowSmallest17 = 22250738585072014; // first 17-digit integer above 10^324 × smallest normal

} // namespace

TDecimalFormat::TDecimalFormat(int t, bool chop) : t_(t), chop_(chop)
{
    if (t < 1 || t > 15)
        throw std::invalid_argument("decimal digits " + std::to_string(t) + " outside 1..15");
    unit_ = static_cast<std::int64_t>(PowerOfTen(t - 1));
}

TDecimal TDecimalFormat::Round(bool negative, TWide magnitude, std::int64_t exponent) const
{
    if (magnitude == 0)
        return {};
    const int length = DigitCount(magnitude);
    std::uint64_t kept = 0;
    if (length <= t_) {
        kept = static_cast<std::uint64_t>(magnitude * PowerOfTen(t_ - length));
        exponent -= t_ - length;
    } else {
        // The first dropped digit alone decides: half and above round away
        // from zero, and below half nothing past it could lift it to half.
        const int dropped = length - t_;
        const TWide scale = PowerOfTen(dropped);
        kept = static_cast<std::uint64_t>(magnitude / scale);
        const TWide rest = magnitude - kept * scale;
        if (!chop_ && rest >= 5 * PowerOfTen(dropped - 1))
            ++kept;
        exponent += dropped;
        if (kept == static_cast<std::uint64_t>(PowerOfTen(t_))) { // 9.99.. rounded up to 10.0..
            kept /= 10;
            ++exponent;
        }
    }
    // The leading digit's power of ten, and the magnitude as 17 digits there.
    const std::int64_t lead = exponent + t_ - 1;
    const auto wide = static_cast<std::int64_t>(kept * static_cast<std::uint64_t>(PowerOfTen(17 - t_)));
    if (lead > 308 || (lead == 308 && wide >= AboveLargest17))
        RaiseOverflow();
    if (lead < -308 || (lead == -308 && wide < BelowSmallest17))
        return {};
    const auto digits = static_cast<std::int64_t>(kept);
    return {negative ? -digits : digits, static_cast<std::int32_t>(exponent)};
}

TDecimal TDecimalFormat::Multiply(TDecimal x, TDecimal y) const
{
    if (x.digits == 0 || y.digits == 0)
        return {};
    // Below 10^30 < 2^100: exact.
    const TWide product = TWide(std::uint64_t(std::abs(x.digits))) * std::uint64_t(std::abs(y.digits));
    return Round((x.digits < 0) != (y.digits < 0), product, std::int64_t{x.exponent} + y.exponent);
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

TDecimal TDecimalFormat::Subtract(TDecimal x, TDecimal y) const
{
    // Both operands are of this format already.
    if (y.digits == 0)
        return x;
    if (x.digits == 0)
        return {-y.digits, y.exponent};
    // Aligned at the lower exponent. When the exponents are further apart
    // than t + 3 digits, the smaller operand is below 10^-3 of a unit of the
    // larger one's last digit; any value in that range rounds (and chops) the
    // same, so it stands in as 1 × 10^(high - 4), and the sum stays in 128 bits.
    TDecimal high = x, low = {-y.digits, y.exponent};
    if (high.exponent < low.exponent)
        std::swap(high, low);
    std::int64_t gap = std::int64_t{high.exponent} - low.exponent;
    if (gap > t_ + 3) {
        low = {low.digits < 0 ? -1 : 1, high.exponent - 4};
        gap = 4;
    }
    // Below 10^15 × 10^18 + 10^15 < 2^127.
    const auto h = static_cast<TSignedWide>(high.digits) * static_cast<TSignedWide>(PowerOfTen(static_cast<int>(gap)));
    const TSignedWide sum = h + low.digits;
    const bool negative = sum < 0;
    return Round(negative, static_cast<TWide>(negative ? -sum : sum), low.exponent);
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

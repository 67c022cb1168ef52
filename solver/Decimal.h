#pragma once
// t-digit decimal arithmetic, as a numerical-methods course does it by hand:
// every value is d × 10^e with |d| < 10^t, and every operation's exact result
// is rounded to t significant digits, to nearest with ties away from zero
// (2.5 -> 3 at one digit; -2.5 -> -3), or chopped toward zero.
//
// At t = 4, rounding:  2/3 -> 0.6667   15.77 - 0.004 × 3932 -> 15.77 - 15.73 = 0.04000
//                      chopping: 2/3 -> 0.6666   -2/3 -> -0.6666
// The range is binary64's: a rounded result above the largest binary64 in
// magnitude raises EOverflow; a non-zero one below the smallest normal binary64
// (2^-1022, about 2.2250738585072014E-308) becomes 0, since there are no
// subnormals. Zero has no sign.
//
// Every operation ends in TDecimalFormat::Finish, the one rounding of the type.
// No binary floating point is used anywhere, so every machine gives the same
// digits.

#include "solver/Extended.h" // RaiseOverflow
#include "solver/ExactSolver.h" // TExactDecimal

#include <array>
#include <bit>
#include <cstdlib>
#include <utility>

#include <cstdint>

// d × 10^e. A non-zero value of a t-digit format has exactly t digits,
// 10^(t-1) <= |d| < 10^t, trailing zeros kept (they are digits the arithmetic
// holds: 12.50 at t = 4 is 1250 × 10^-2).
struct TDecimal {
    std::int64_t digits = 0;
    std::int32_t exponent = 0;

    friend bool operator==(const TDecimal&, const TDecimal&) = default;
};

class TDecimalFormat {
public:
    // t from 1 to 15; chop: toward zero instead of to nearest.
    TDecimalFormat(int t, bool chop);

    int Digits() const { return t_; }
    bool Chops() const { return chop_; }

    TDecimal Multiply(TDecimal x, TDecimal y) const;
    // y non-zero.
    TDecimal Divide(TDecimal x, TDecimal y) const;
    TDecimal Subtract(TDecimal x, TDecimal y) const;

    // An exact decimal (a text as typed, a binary64 value) rounded once.
    TDecimal FromExact(const TExactDecimal& v) const;
    // A value of another format (or this one) rounded to this one.
    TDecimal FromDecimal(TDecimal v) const;

    // sign × magnitude × 10^exponent rounded to t digits, then held to the
    // range.
    TDecimal Round(bool negative, std::uint64_t magnitude, std::int64_t exponent) const;

private:
    // kept (t digits) rounded up when the dropped digits are half a unit or
    // more, then held to the range: the one rounding every operation ends in.
    TDecimal Finish(bool negative, std::uint64_t kept, bool halfOrMore, std::int64_t exponent) const;
    // Exponents more than 18 - t apart.
    TDecimal SubtractFar(TDecimal high, TDecimal low, std::int64_t gap) const;

    int t_;
    bool chop_;
};

// |x| > |y|, exactly.
bool MagnitudeGreater(TDecimal x, TDecimal y);

TExactDecimal ExactOf(TDecimal v);
// Every binary64 is an exact decimal: m × 2^q = (m × 5^-q) × 10^q for q < 0.
TExactDecimal ExactOf(double v);

// The operations a solve repeats, inline: a call each would cost more than the
// arithmetic.
namespace DecimalRounding {

inline constexpr auto Tens64 = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k)
        p[k] = p[k - 1] * 10;
    return p;
}();

// The number of decimal digits of v > 0: from its bit length, which leaves
// two candidates, then one comparison.
inline int DigitCount64(std::uint64_t v)
{
    const int guess = ((64 - std::countl_zero(v)) * 1233) >> 12;
    return guess < 20 && v >= Tens64[static_cast<std::size_t>(guess)] ? guess + 1 : guess;
}

// The high 64 bits of a × b: one instruction where the compiler has 128-bit
// integers, four 32-bit products where it has not (32-bit x86).
inline std::uint64_t MultiplyHigh(std::uint64_t a, std::uint64_t b)
{
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 TWide;
    return static_cast<std::uint64_t>((TWide{a} * b) >> 64);
#else
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p01 = a0 * b1, p10 = a1 * b0;
    const std::uint64_t middle = (a0 * b0 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
#endif
}

// v / 10^k for v < 2^60 and 1 <= k <= 18 as one multiplication and a shift,
// by Granlund and Montgomery: with l = ceil(log2 10^k) and
// m = ceil(2^(60+l) / 10^k), m 10^k - 2^(60+l) < 10^k <= 2^l, so
// floor(v m / 2^(60+l)) = floor(v / 10^k) for every v < 2^60; 60 + l >= 64.
// A division by a variable takes ten times as long, and a switch of constant
// divisions mispredicts its jumps.
struct TReciprocal {
    std::uint64_t m;
    int shift; // 60 + l - 64
};
inline constexpr int ReciprocalRange = 60;
inline constexpr auto Reciprocals = [] {
    std::array<TReciprocal, 19> r{};
    for (std::size_t k = 1; k < r.size(); ++k) {
        const std::uint64_t d = Tens64[k];
        const int s = ReciprocalRange + 64 - std::countl_zero(d - 1);
        // floor(2^s / d) bit by bit; the remainder stays below d < 2^60.
        std::uint64_t q = 0, rest = 0;
        for (int bit = s; bit >= 0; --bit) {
            rest = 2 * rest + (bit == s);
            q = 2 * q + (rest >= d);
            rest -= rest >= d ? d : 0;
        }
        r[k] = {q + (rest != 0), s - 64};
    }
    return r;
}();

inline std::uint64_t DivideByPowerOfTen(std::uint64_t v, int k)
{
    if (k == 0)
        return v;
    if (v >> ReciprocalRange != 0) [[unlikely]]
        return v / Tens64[static_cast<std::size_t>(k)];
    const TReciprocal& r = Reciprocals[static_cast<std::size_t>(k)];
    return MultiplyHigh(v, r.m) >> r.shift;
}

// The range, at the digit of 10^308 and of 10^-308: the largest binary64 is
// 1.7976931348623157081...E308, the smallest normal 2.2250738585072013830...E-308.
// A t-digit magnitude widened to 17 digits is compared with their first 17,
// which decides exactly: no t <= 15 digit value equals either.
inline constexpr std::int64_t AboveLargest17 = 17976931348623158;  // first 17-digit integer above 10^-291 × largest
inline constexpr std::int64_t BelowSmallest17 = 22250738585072014; // first 17-digit integer above 10^324 × smallest normal

} // namespace DecimalRounding

inline TDecimal TDecimalFormat::Round(bool negative, std::uint64_t magnitude, std::int64_t exponent) const
{
    using namespace DecimalRounding;
    if (magnitude == 0)
        return {};
    // Widened by 10^(t - length) when shorter than t digits, else cut by
    // 10^(length - t): selected rather than branched, as in SubtractFar.
    const int excess = DigitCount64(magnitude) - t_;
    const auto down = static_cast<std::size_t>(excess > 0 ? excess : 0);
    const std::uint64_t widened = magnitude * Tens64[static_cast<std::size_t>(excess < 0 ? -excess : 0)];
    const std::uint64_t kept = DivideByPowerOfTen(widened, static_cast<int>(down));
    const std::uint64_t rest = widened - kept * Tens64[down];
    return Finish(negative, kept, down > 0 && rest >= 5 * Tens64[down > 0 ? down - 1 : 0], exponent + excess);
}

// The first dropped digit alone decides: half and above round away from zero,
// and below half nothing past it could lift it to half. Chopping drops it.
inline TDecimal TDecimalFormat::Finish(bool negative, std::uint64_t kept, bool halfOrMore, std::int64_t exponent) const
{
    using namespace DecimalRounding;
    // Added, not branched on: half the dropped parts are half or more.
    kept += static_cast<std::uint64_t>(halfOrMore && !chop_);
    if (kept == Tens64[static_cast<std::size_t>(t_)]) [[unlikely]] { // 9.99.. rounded up to 10.0..
        kept /= 10;
        ++exponent;
    }
    // The leading digit's power of ten, and near the range's ends the
    // magnitude as 17 digits there.
    const std::int64_t lead = exponent + t_ - 1;
    if (lead >= 308 || lead <= -308) [[unlikely]] {
        const std::uint64_t wide = kept * Tens64[static_cast<std::size_t>(17 - t_)];
        if (lead > 308 || (lead == 308 && wide >= AboveLargest17))
            RaiseOverflow();
        if (lead < -308 || (lead == -308 && wide < BelowSmallest17))
            return {};
    }
    const auto digits = static_cast<std::int64_t>(kept);
    return {negative ? -digits : digits, static_cast<std::int32_t>(exponent)};
}

inline TDecimal TDecimalFormat::Multiply(TDecimal x, TDecimal y) const
{
    using namespace DecimalRounding;
    if (x.digits == 0 || y.digits == 0)
        return {};
    const bool negative = (x.digits < 0) != (y.digits < 0);
    const std::int64_t exponent = std::int64_t{x.exponent} + y.exponent;
    const auto mx = static_cast<std::uint64_t>(std::abs(x.digits)), my = static_cast<std::uint64_t>(std::abs(y.digits));
    // Below 10^30, exactly, in 64-bit parts: with x = a 10^8 + b and
    // y = c 10^8 + e (a, c < 10^7), the product is high 10^16 + low, low < 10^16.
    constexpr std::uint64_t Base = 100000000, Base2 = Base * Base;
    const std::uint64_t a = mx / Base, b = mx % Base, c = my / Base, e = my % Base;
    const std::uint64_t be = b * e, middle = a * e + b * c + be / Base;
    const std::uint64_t low = middle % Base * Base + be % Base, high = a * c + middle / Base;
    if (high == 0)
        return Round(negative, low, exponent);
    // At least 17 digits, at most 2t: the dropped ones, 1 to t <= 15 of them,
    // are all in low.
    const int dropped = DigitCount64(high) + 16 - t_;
    const std::uint64_t scale = Tens64[static_cast<std::size_t>(dropped)];
    const std::uint64_t lowKept = DivideByPowerOfTen(low, dropped);
    const std::uint64_t kept = high * (Base2 / scale) + lowKept;
    return Finish(negative, kept, low - lowKept * scale >= 5 * Tens64[static_cast<std::size_t>(dropped - 1)],
                  exponent + dropped);
}

inline TDecimal TDecimalFormat::SubtractFar(TDecimal high, TDecimal low, std::int64_t gap) const
{
    using namespace DecimalRounding;
    // When the exponents are further apart than t + 3 digits, the smaller
    // operand is below 10^-3 of a unit of the larger one's last digit; any
    // value in that range rounds (and chops) the same, so it stands in as
    // 1 × 10^(high - 4). Selected, not branched: which way a solve's
    // subtractions go is a coin toss for the branch predictor, so this path
    // computes every alternative and picks.
    const bool apart = gap > t_ + 3;
    const std::int64_t lowDigits = apart ? (low.digits < 0 ? -1 : 1) : low.digits;
    const std::int64_t lowExponent = apart ? std::int64_t{high.exponent} - 4 : low.exponent;
    const int below = static_cast<int>(apart ? 4 : gap) - 1;
    // |high| 10^gap is over 1000 times |low|: the sum has t + gap - 1 or more
    // digits, so its last gap - 1 are dropped. With low = l1 10^(gap-1) + l0,
    // 0 <= l0 < 10^(gap-1), the sum is (high 10 + l1) 10^(gap-1) + l0, and
    // the head, t or t + 1 digits, holds every digit kept and, when it has
    // t + 1, the first dropped one; with t, l0 holds it.
    const bool negative = high.digits < 0;
    const std::int64_t h = negative ? -high.digits : high.digits, l = negative ? -lowDigits : lowDigits;
    const std::uint64_t unit = Tens64[static_cast<std::size_t>(below)];
    const std::uint64_t magnitude = static_cast<std::uint64_t>(l < 0 ? -l : l);
    const std::uint64_t q = DivideByPowerOfTen(magnitude, below), r = magnitude - q * unit;
    // Floor division: a negative l with a remainder goes one further down.
    const std::int64_t l1 = l < 0 ? -static_cast<std::int64_t>(q) - (r != 0) : static_cast<std::int64_t>(q);
    const std::uint64_t l0 = l < 0 ? (r != 0 ? unit - r : 0) : r;
    const auto head = static_cast<std::uint64_t>(h * 10 + l1);
    const std::uint64_t limit = Tens64[static_cast<std::size_t>(t_)];
    if (head >= 10 * limit) [[unlikely]] // t + 2 digits, from a high of all nines
        return Round(negative, head, lowExponent + below);
    const bool wider = head >= limit;
    const std::uint64_t kept = wider ? head / 10 : head;
    const bool halfOrMore = wider ? head % 10 >= 5 : l0 >= 5 * Tens64[static_cast<std::size_t>(below > 0 ? below - 1 : 0)] && below > 0;
    return Finish(negative, kept, halfOrMore, lowExponent + below + wider);
}

inline TDecimal TDecimalFormat::Subtract(TDecimal x, TDecimal y) const
{
    using namespace DecimalRounding;
    // Both operands are of this format already.
    if (y.digits == 0)
        return x;
    if (x.digits == 0)
        return {-y.digits, y.exponent};
    // Aligned at the lower exponent, within 64 bits while the aligned digits
    // stay below 10^18, as they do for nearby exponents.
    TDecimal high = x, low = {-y.digits, y.exponent};
    if (high.exponent < low.exponent)
        std::swap(high, low);
    const std::int64_t gap = std::int64_t{high.exponent} - low.exponent;
    if (gap > 18 - t_) [[unlikely]]
        return SubtractFar(high, low, gap);
    const std::int64_t sum = high.digits * static_cast<std::int64_t>(Tens64[static_cast<std::size_t>(gap)]) + low.digits;
    const bool negative = sum < 0;
    return Round(negative, static_cast<std::uint64_t>(negative ? -sum : sum), low.exponent);
}

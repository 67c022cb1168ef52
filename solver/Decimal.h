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
// Every operation ends in TDecimalFormat::Round, the one rounding of the type.
// No binary floating point is used anywhere, so every machine gives the same
// digits.

#include "solver/ExactSolver.h" // TExactDecimal

#include <cstdint>

// Exact products and sums of t-digit operands (below 10^38).
__extension__ typedef unsigned __int128 TDecimalWide;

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
    // range. The one rounding every operation ends in.
    TDecimal Round(bool negative, TDecimalWide magnitude, std::int64_t exponent) const;

private:
    int t_;
    bool chop_;
    std::int64_t unit_; // 10^(t-1), the least t-digit magnitude
};

// |x| > |y|, exactly.
bool MagnitudeGreater(TDecimal x, TDecimal y);

TExactDecimal ExactOf(TDecimal v);
// Every binary64 is an exact decimal: m × 2^q = (m × 5^-q) × 10^q for q < 0.
TExactDecimal ExactOf(double v);
// The binary64 nearest v (ties to even); the format's range keeps it finite.
double NearestDouble(TDecimal v);

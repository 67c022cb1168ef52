/*
 * Reads typed answers into each of the three arithmetics, writes their values back as text and
 * carries values from one arithmetic to another. Overloads are chosen by the arithmetic's type, so
 * a run's code can make the same call for each. The binary64 and decimal readings work from the
 * exact decimal and round once, while x87 goes through an extended value that is rounded on
 * storing. RealFromText comes first in every reading, since it alone rejects bad text.
 */
#include "dialogue/ArithmeticTexts.h"

#include "dialogue/ExactText.h"
#include "dialogue/NumberText.h"
#include "solver/NearestDouble.h"

#include <cmath>

namespace {

// The binary64 nearest an exact decimal, ties to even; beyond the range, the
// overflow a store raises.
double NearestBinary64(const TExactDecimal& v)
{
    // The power of ten goes to whichever side keeps both integers whole: 12 × 10^3 is passed as
    // 12000 / 1 and 2675 × 10^-3 as 2675 / 1000, so the only rounding is NearestDouble's.
    const TNearestDouble nearest = v.exponent >= 0 ? NearestDouble(v.digits * ExactPowerOfTen(v.exponent), 1)
                                                   : NearestDouble(v.digits, ExactPowerOfTen(-v.exponent));
    if (nearest.beyond != 0)
        RaiseOverflow();
    return nearest.value;
}

} // namespace

double ReadValue(const TX87Arithmetic&, std::string_view text, std::string_view sep)
{
    return StoreDouble(RealFromText(text, sep));
}

double ReadValue(const TBinary64Arithmetic&, std::string_view text, std::string_view sep)
{
    // Refuses what it refuses, as it says it; its sign is that of a zero,
    // which the exact decimal has not: "-0" and "-1E-400" are -0.0, as strtod has them.
    const TExtended extended = RealFromText(text, sep);
    const double nearest = NearestBinary64(ExactDecimalFromText(text, sep));
    return nearest == 0 && ExtendedParts(extended).negative ? -0.0 : nearest;
}

TDecimal ReadValue(const TDecimalArithmetic& arith, std::string_view text, std::string_view sep)
{
    // Called only for its exception; the value is dropped. ExactDecimalFromText does not validate,
    // so this must stay ahead of it.
    RealFromText(text, sep);
    return arith.format.FromExact(ExactDecimalFromText(text, sep));
}

void AppendValueText(const TX87Arithmetic&, std::string& out, double value, std::string_view sep)
{
    AppendRealText(out, value, sep);
}

void AppendValueText(const TBinary64Arithmetic&, std::string& out, double value, std::string_view sep)
{
    AppendRealText(out, value, sep);
}

void AppendValueText(const TDecimalArithmetic& arith, std::string& out, TDecimal value, std::string_view sep)
{
    AppendDecimalText(out, value, arith.format.Digits(), sep);
}

void AppendQuotientText(const TX87Arithmetic&, std::string& out, TExtended m, std::string_view sep)
{
    const double nearest = RoundToBinary64(m);
    if (!std::isinf(nearest)) {
        AppendRealText(out, nearest, sep);
        return;
    }
    // significand × 2^(exponent - 16383 - 63), a normal value this far out.
    const TExtendedParts parts = ExtendedParts(m);
    TExactInteger num(parts.significand);
    // The shift is positive here: an infinite nearest needs a magnitude of about 2^1024, so it is
    // at least 960. For 2^1024 the significand is 2^63 and the exponent 17407, which gives a shift
    // of 961.
    num <<= parts.exponent - 16383 - 63;
    out += ExactText(parts.negative ? TExactInteger(-num) : num, 1, sep);
}

void AppendQuotientText(const TBinary64Arithmetic&, std::string& out, double m, std::string_view sep)
{
    AppendRealText(out, m, sep);
}

void AppendQuotientText(const TDecimalArithmetic& arith, std::string& out, TDecimal m, std::string_view sep)
{
    AppendDecimalText(out, m, arith.format.Digits(), sep);
}

// Sharing NearestBinary64 with the binary64 reading makes a decimal too large for binary64 raise
// the same overflow.
double Rounded(const TX87Arithmetic&, TDecimal value) { return NearestBinary64(ExactOf(value)); }
double Rounded(const TBinary64Arithmetic&, TDecimal value) { return NearestBinary64(ExactOf(value)); }
TDecimal Rounded(const TDecimalArithmetic& arith, double value) { return arith.format.FromExact(ExactOf(value)); }
TDecimal Rounded(const TDecimalArithmetic& arith, TDecimal value) { return arith.format.FromDecimal(value); }

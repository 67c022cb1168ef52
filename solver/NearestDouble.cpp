#include "solver/NearestDouble.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

TNearestDouble NearestDouble(const TExactInteger& num, const TExactInteger& den)
{
    if (num.is_zero())
        return {};
    const bool negative = num < 0;
    const TExactInteger magnitude = negative ? TExactInteger(-num) : num;

    // The binary exponent e with 2^e <= |num / den| < 2^(e + 1): the difference
    // of the leading bits' places is e or e + 1.
    long e = static_cast<long>(msb(magnitude)) - static_cast<long>(msb(den));
    if (e >= 0 ? magnitude < (den << e) : (magnitude << -e) < den)
        --e;
    const TNearestDouble beyond{negative ? -DBL_MAX : DBL_MAX, negative ? -1 : 1};
    if (e > DBL_MAX_EXP - 1)
        return beyond;

    // The unit in the last place: 53 significant bits, fewer below 2^-1022.
    const long unit = std::max(e - (DBL_MANT_DIG - 1), long{DBL_MIN_EXP - DBL_MANT_DIG});
    TExactInteger scaledNum = magnitude, scaledDen = den, q, r;
    if (unit < 0)
        scaledNum <<= -unit;
    else
        scaledDen <<= unit;
    divide_qr(scaledNum, scaledDen, q, r);
    // Nearest, and of two equally near the even one.
    r <<= 1;
    if (r > scaledDen || (r == scaledDen && bit_test(q, 0)))
        ++q;
    // q <= 2^53, so the conversion and the scaling are exact; only q = 2^53 at
    // the top exponent leaves the range.
    const double value = std::ldexp(static_cast<double>(q.convert_to<std::uint64_t>()), static_cast<int>(unit));
    if (value > DBL_MAX)
        return beyond;
    return {negative ? -value : value, 0};
}

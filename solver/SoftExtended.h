#pragma once
// The x87 80-bit extended format in software, for machines whose long double is
// something else (binary128 on aarch64). It needs GCC or Clang: unsigned
// __int128 throughout, and GNU inline assembly for the division on x86-64.
// Every operation gives the bits the x87 gives with a 64-bit precision control
// word, round to nearest and every exception masked:
//   - a 64-bit significand with an explicit integer bit, exponent bias 16383,
//     normal values down to 2^-16382, subnormals down to 2^-16445;
//   - each +, -, *, / is exact, then rounded once to nearest, ties to even, at
//     the 64th bit or, below the normal range, at the subnormal position;
//   - overflow gives infinity, underflow a subnormal or a signed zero, an
//     invalid operation the default NaN, x / 0 an infinity;
//   - x + (-x) is +0, the sign of a product or quotient is the xor of signs.
// tests/SoftExtendedTest.cpp checks all of it bit for bit against the hardware;
// every machine checks it against results stored from the hardware
// (tests/StoredExtendedResults.h).
//
// There is no conversion to double: RoundToBinary64 is called by StoreDouble
// alone, so that an expression that slips into plain double does not compile.

#include "solver/BitCast.h"
#include "solver/ExtendedParts.h"

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#if !defined(__SIZEOF_INT128__)
#error "TSoftExtended needs unsigned __int128 (GCC or Clang)"
#endif

class TSoftExtended {
public:
    constexpr TSoftExtended() = default;

    // Exact: every binary64, subnormals included, is an extended value.
    constexpr TSoftExtended(double v)
    {
        const auto bits = BitCast<std::uint64_t>(v);
        const auto e = static_cast<std::uint16_t>(bits >> 52 & 0x7ff);
        if (e - 1u < 0x7fe) [[likely]] {
            negative_ = bits >> 63 != 0;
            exponent_ = static_cast<std::uint16_t>(e + (Bias - 1023));
            significand_ = IntegerBit | bits << 11;
        } else {
            *this = FromUnusualDouble(bits);
        }
    }

    // Exact for every integer up to 64 bits.
    template <std::integral I>
    constexpr TSoftExtended(I v)
    {
        if constexpr (std::is_signed_v<I>)
            negative_ = v < 0;
        const auto magnitude = negative_ ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        if (magnitude != 0) {
            const int lz = std::countl_zero(magnitude);
            significand_ = magnitude << lz;
            exponent_ = static_cast<std::uint16_t>(Bias + 63 - lz);
        }
    }

    // A long double is another format here (or the same one, on x86): never mixed in.
    TSoftExtended(long double) = delete;

    static constexpr TSoftExtended FromParts(TExtendedParts p)
    {
        return Make(p.negative, p.exponent, p.significand);
    }

    friend constexpr TSoftExtended operator-(TSoftExtended v)
    {
        v.negative_ = !v.negative_;
        return v;
    }
    friend constexpr TSoftExtended operator+(TSoftExtended a, TSoftExtended b) { return Add(a, b); }
    friend constexpr TSoftExtended operator-(TSoftExtended a, TSoftExtended b) { return Add(a, -b); }
    friend constexpr TSoftExtended operator*(TSoftExtended a, TSoftExtended b) { return Multiply(a, b); }
    friend constexpr TSoftExtended operator/(TSoftExtended a, TSoftExtended b) { return Divide(a, b); }

    // IEEE comparisons: NaN is unordered, -0 equals +0.
    friend constexpr std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsNaN() || b.IsNaN())
            return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero())
            return std::partial_ordering::equivalent;
        if (a.negative_ != b.negative_)
            return a.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
        // Canonical encodings order by (exponent, significand) as their magnitudes do.
        const auto magnitude = a.exponent_ != b.exponent_ ? a.exponent_ <=> b.exponent_ : a.significand_ <=> b.significand_;
        return a.negative_ ? 0 <=> magnitude : magnitude <=> 0;
    }
    friend constexpr bool operator==(TSoftExtended a, TSoftExtended b) { return (a <=> b) == 0; }

    friend constexpr TExtendedParts ExtendedParts(TSoftExtended v) { return {v.negative_, v.exponent_, v.significand_}; }

    friend constexpr bool IsInfinite(TSoftExtended v) { return v.exponent_ == MaxExponent && v.significand_ << 1 == 0; }
    friend constexpr TSoftExtended CopySign(TSoftExtended magnitude, TSoftExtended sign)
    {
        magnitude.negative_ = sign.negative_;
        return magnitude;
    }

    // The nearest integer, ties to even, as the x87's FISTP gives it under the
    // control word's rounding. Beyond the 64-bit range, and for infinities and
    // NaNs, that is the integer indefinite, 0x8000000000000000.
    friend constexpr std::int64_t RoundToInteger(TSoftExtended v)
    {
        if (v.significand_ == 0)
            return 0;
        const int shift = Bias + 63 - v.EffectiveExponent(); // v = significand * 2^-shift
        if (shift <= 0)
            return INT64_MIN; // 2^63 or more
        if (shift > 64)
            return 0; // under 1/2
        // Nothing shifts out: the significand moves down into the low half.
        const auto m = static_cast<std::uint64_t>(RoundOffLowBits<64>(TWide{v.significand_} << (64 - shift)));
        // Two's complement: 2^63 itself, out of range, gives the x87's integer
        // indefinite, 0x8000000000000000.
        return static_cast<std::int64_t>(v.negative_ ? 0 - m : m);
    }

    // One rounding from 64 bits straight to binary64, to nearest with ties to
    // even, binary64 subnormals included; beyond the range it gives infinity.
    // StoreDouble is the one caller.
    friend constexpr double RoundToBinary64(TSoftExtended v)
    {
        // binary64's normal range: 11 bits go, and the exponent field is the
        // extended one less the difference of the biases.
        const unsigned field = v.exponent_ - (Bias - 1022u); // binary64's exponent field less 1
        if (field <= 2045u) [[likely]] {
            // m holds the leading bit, so adding it to the field lets a carry
            // out of the fraction raise the exponent, up to infinity's bits at
            // the top.
            const std::uint64_t bits = (std::uint64_t{field} << 52) + RoundOffLowBits<11>(v.significand_);
            return BitCast<double>(std::uint64_t{v.negative_} << 63 | bits);
        }
        return UnusualToBinary64(v);
    }

    // DivideWide without a 128-by-64-bit instruction (Hacker's Delight, divlu,
    // with the divisor already normalised): two 64-by-32-bit steps, each
    // corrected at most twice. Public for its test.
    static constexpr std::uint64_t DivideWideInSteps(std::uint64_t u, std::uint64_t v, std::uint64_t& remainder)
    {
        constexpr std::uint64_t b = std::uint64_t{1} << 32;
        const std::uint64_t vHigh = v >> 32, vLow = v & 0xffffffff;
        std::uint64_t q1 = u / vHigh, rhat = u - q1 * vHigh;
        while (q1 >= b || q1 * vLow > rhat * b) {
            --q1;
            rhat += vHigh;
            if (rhat >= b)
                break;
        }
        const std::uint64_t middle = u * b - q1 * v; // the partial remainder, mod 2^64
        std::uint64_t q0 = middle / vHigh;
        rhat = middle - q0 * vHigh;
        while (q0 >= b || q0 * vLow > rhat * b) {
            --q0;
            rhat += vHigh;
            if (rhat >= b)
                break;
        }
        remainder = middle * b - q0 * v;
        return q1 * b + q0;
    }

private:
    __extension__ typedef unsigned __int128 TWide;

    static constexpr std::uint16_t Bias = 16383;
    static constexpr std::uint16_t MaxExponent = 32767;
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

    // Zeros, subnormals, infinities and NaNs.
    [[gnu::noinline]] static constexpr TSoftExtended FromUnusualDouble(std::uint64_t bits)
    {
        const bool negative = bits >> 63 != 0;
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if ((bits >> 52 & 0x7ff) == 0x7ff) {
            // A signalling NaN is quieted on load, as the x87 does with invalid masked.
            return Make(negative, MaxExponent, IntegerBit | fraction << 11 | (fraction != 0 ? QuietBit : 0));
        }
        if (fraction == 0)
            return Make(negative, 0, 0);
        // fraction * 2^-1074 with the leading bit moved to bit 63.
        const int lz = std::countl_zero(fraction);
        return Make(negative, 15372 - lz, fraction << lz);
    }

    // Below binary64's normal range, beyond it, zero, infinities and NaNs.
    [[gnu::noinline]] static constexpr double UnusualToBinary64(TSoftExtended v)
    {
        const std::uint64_t sign = std::uint64_t{v.negative_} << 63;
        if (v.exponent_ == MaxExponent) {
            const std::uint64_t payload = v.significand_ << 1 >> 12;
            return BitCast<double>(sign | std::uint64_t{0x7ff} << 52 | payload |
                                         (payload != 0 || v.significand_ << 1 != 0 ? std::uint64_t{1} << 51 : 0));
        }
        if (v.significand_ == 0)
            return BitCast<double>(sign);
        const int lz = std::countl_zero(v.significand_);
        const std::uint64_t significand = v.significand_ << lz;
        const int e = v.EffectiveExponent() - lz - (Bias - 1023); // binary64's biased exponent
        if (e >= 0x7ff)
            return BitCast<double>(sign | std::uint64_t{0x7ff} << 52);
        // 11 bits go in a normal binary64, 1 - e more below its normal range.
        const std::uint64_t m = RoundOffLowBits<11>(ShiftRightSticky(significand, e >= 1 ? 0 : 1 - e));
        // As above: a carry out of the fraction raises the exponent.
        const std::uint64_t bits = e >= 1 ? (static_cast<std::uint64_t>(e - 1) << 52) + m : m;
        return BitCast<double>(sign | bits);
    }

    // m * 2^-k, what shifts out folded into bit 0 (sticky), for k >= 0: any
    // rounding that drops bit 0 then rounds as it would on m with k more bits
    // dropped.
    template <class U>
    static constexpr U ShiftRightSticky(U m, int k)
    {
        if (k >= static_cast<int>(sizeof(U) * 8))
            return U{m != 0};
        return m >> k | U{(m & ((U{1} << k) - 1)) != 0};
    }

    // m * 2^-Dropped rounded to the nearest integer, ties to even: the one
    // rounding, for the significand (128 bits to 64) and for binary64 (64 to 53).
    template <int Dropped, class U>
    static constexpr U RoundOffLowBits(U m)
    {
        constexpr U half = U{1} << (Dropped - 1);
        const U kept = m >> Dropped, rest = m & (half | (half - 1));
        // Bitwise, not branches: which way a rounding goes is data, not a pattern.
        return kept + ((rest > half) | ((rest == half) & (kept & 1)));
    }

    static constexpr TSoftExtended Make(bool negative, int exponent, std::uint64_t significand)
    {
        TSoftExtended v;
        v.negative_ = negative;
        v.exponent_ = static_cast<std::uint16_t>(exponent);
        v.significand_ = significand;
        return v;
    }
    static constexpr TSoftExtended Infinity(bool negative) { return Make(negative, MaxExponent, IntegerBit); }
    static constexpr TSoftExtended DefaultNaN() { return Make(true, MaxExponent, IntegerBit | QuietBit); }
    // The first NaN operand, quieted; which payload the x87 keeps is not copied.
    static constexpr TSoftExtended FirstNaN(TSoftExtended a, TSoftExtended b)
    {
        TSoftExtended nan = a.IsNaN() ? a : b;
        nan.significand_ |= QuietBit;
        return nan;
    }

    constexpr bool IsZero() const { return significand_ == 0; }
    constexpr bool IsInfinityOrNaN() const { return exponent_ == MaxExponent; }
    constexpr bool IsNaN() const { return IsInfinityOrNaN() && significand_ << 1 != 0; }
    // Subnormals share the scale of the smallest normal exponent.
    constexpr int EffectiveExponent() const { return exponent_ == 0 ? 1 : exponent_; }

    static constexpr int LeadingZeros(TWide m)
    {
        const auto high = static_cast<std::uint64_t>(m >> 64);
        return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
    }

    // (-1)^negative * m * 2^(e - 16510) for m != 0, rounded once. The caller
    // keeps every bit of the exact result in m, or folds what it had to drop
    // into bit 0 (sticky) with at least two bits between that and bit 63, so
    // that an inexact result can never look like an exact half.
    static constexpr TSoftExtended Round(bool negative, int e, TWide m)
    {
        const int lz = LeadingZeros(m);
        return RoundNormalized(negative, e - lz, m << lz);
    }

    // The same with bit 127 of m set.
    static constexpr TSoftExtended RoundNormalized(bool negative, int e, TWide m)
    {
        if (e < 1) [[unlikely]]
            return RoundSubnormal(negative, e, m);
        auto significand = static_cast<std::uint64_t>(RoundOffLowBits<64>(m));
        if (significand == 0) [[unlikely]] { // all ones rounded up
            significand = IntegerBit;
            ++e;
        }
        if (e >= MaxExponent) [[unlikely]]
            return Infinity(negative);
        return Make(negative, e, significand);
    }

    // Below the normal range the result is rounded once, at the subnormal
    // position (the masked-underflow result), not first to 64 bits.
    [[gnu::noinline]] static constexpr TSoftExtended RoundSubnormal(bool negative, int e, TWide m)
    {
        const auto significand = static_cast<std::uint64_t>(RoundOffLowBits<64>(ShiftRightSticky(m, 1 - e)));
        // A carry into bit 63 makes it the smallest normal.
        return Make(negative, significand & IntegerBit ? 1 : 0, significand);
    }

    static constexpr bool BothNormal(TSoftExtended a, TSoftExtended b)
    {
        return (a.exponent_ - 1u < MaxExponent - 1u) & (b.exponent_ - 1u < MaxExponent - 1u);
    }

    static constexpr TSoftExtended Add(TSoftExtended a, TSoftExtended b)
    {
        if (!BothNormal(a, b)) [[unlikely]]
            return AddUnusual(a, b);
        // The larger magnitude first. Which one that is, and whether the signs
        // differ, is data that no branch predictor can learn, so both are
        // taken with masks rather than branches.
        const bool swap = (a.exponent_ < b.exponent_) | ((a.exponent_ == b.exponent_) & (a.significand_ < b.significand_));
        const std::uint64_t mask = 0 - std::uint64_t{swap};
        const std::uint64_t flip = (a.significand_ ^ b.significand_) & mask;
        const std::uint64_t sa = a.significand_ ^ flip, sb = b.significand_ ^ flip;
        const unsigned eflip = (a.exponent_ ^ b.exponent_) & static_cast<unsigned>(mask);
        const unsigned ea = a.exponent_ ^ eflip, eb = b.exponent_ ^ eflip;
        const unsigned d = ea - eb;
        if (d >= 64) [[unlikely]]
            return AddUnusual(a, b);
        // 63 bits of room below each significand and one above, for the carry;
        // with d < 64 nothing shifts out, so the sum is exact before rounding.
        const TWide ma = TWide{sa} << 63;
        const TWide mb = TWide{sb >> 1 >> d} << 64 | sb << (63 - d);
        const bool subtract = a.negative_ != b.negative_;
        const TWide m = ma + ((mb ^ (TWide{0} - subtract)) + subtract);
        if (m == 0) [[unlikely]]
            return Make(false, 0, 0); // x - x is +0 when rounding to nearest
        return Round(a.negative_ != (swap & subtract), static_cast<int>(ea) + 1, m);
    }

    // Zeros, subnormals, infinities, NaNs, and exponents 64 or more apart,
    // where what shifts out is kept as a sticky bit 0.
    [[gnu::noinline]] static constexpr TSoftExtended AddUnusual(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsInfinityOrNaN() || b.IsInfinityOrNaN()) {
            if (a.IsNaN() || b.IsNaN())
                return FirstNaN(a, b);
            if (a.IsInfinityOrNaN() && b.IsInfinityOrNaN() && a.negative_ != b.negative_)
                return DefaultNaN(); // inf - inf
            return a.IsInfinityOrNaN() ? a : b;
        }
        if (b.IsZero())
            return a.IsZero() ? Make(a.negative_ && b.negative_, 0, 0) : a;
        if (a.IsZero())
            return b;
        int ea = a.EffectiveExponent(), eb = b.EffectiveExponent();
        if (ea < eb || (ea == eb && a.significand_ < b.significand_)) {
            std::swap(a, b);
            std::swap(ea, eb);
        }
        const TWide ma = TWide{a.significand_} << 63;
        const TWide mb = ShiftRightSticky(TWide{b.significand_} << 63, ea - eb);
        if (a.negative_ == b.negative_)
            return Round(a.negative_, ea + 1, ma + mb);
        const TWide m = ma - mb;
        if (m == 0)
            return Make(false, 0, 0);
        return Round(a.negative_, ea + 1, m);
    }

    static constexpr TSoftExtended Multiply(TSoftExtended a, TSoftExtended b)
    {
        const bool negative = a.negative_ != b.negative_;
        if (BothNormal(a, b)) [[likely]] {
            // Two normal significands make a 127- or 128-bit product, exact.
            const TWide product = TWide{a.significand_} * b.significand_;
            const auto top = static_cast<std::uint64_t>(product >> 127);
            // Shift by 1 - top without a branch: add the product to itself unless top.
            const TWide normalized = product + (product & (TWide{0} - (1 - top)));
            return RoundNormalized(negative, a.exponent_ + b.exponent_ - Bias + static_cast<int>(top), normalized);
        }
        return MultiplyUnusual(a, b);
    }

    [[gnu::noinline]] static constexpr TSoftExtended MultiplyUnusual(TSoftExtended a, TSoftExtended b)
    {
        const bool negative = a.negative_ != b.negative_;
        if (a.IsInfinityOrNaN() || b.IsInfinityOrNaN()) [[unlikely]] {
            if (a.IsNaN() || b.IsNaN())
                return FirstNaN(a, b);
            if (a.IsZero() || b.IsZero())
                return DefaultNaN(); // inf * 0
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsZero())
            return Make(negative, 0, 0);
        // The 128-bit product is exact.
        return Round(negative, a.EffectiveExponent() + b.EffectiveExponent() - (Bias - 1),
                     TWide{a.significand_} * b.significand_);
    }

    // (u * 2^64) / v and its remainder, for u < v and v with bit 63 set, so
    // that the quotient fits in 64 bits: one DIV on x86-64, two 64-by-32-bit
    // steps elsewhere; both far cheaper than a general 128-bit division.
    static constexpr std::uint64_t DivideWide(std::uint64_t u, std::uint64_t v, std::uint64_t& remainder)
    {
#if defined(__x86_64__)
        if (!std::is_constant_evaluated()) {
            std::uint64_t quotient = 0;
            __asm__("divq %[v]" : "=a"(quotient), "=d"(remainder) : [v] "r"(v), "a"(std::uint64_t{0}), "d"(u));
            return quotient;
        }
#endif
        return DivideWideInSteps(u, v, remainder);
    }

    [[gnu::noinline]] static constexpr TSoftExtended Divide(TSoftExtended a, TSoftExtended b)
    {
        const bool negative = a.negative_ != b.negative_;
        if (a.IsInfinityOrNaN() || b.IsInfinityOrNaN()) [[unlikely]] {
            if (a.IsNaN() || b.IsNaN())
                return FirstNaN(a, b);
            if (a.IsInfinityOrNaN())
                return b.IsInfinityOrNaN() ? DefaultNaN() : Infinity(negative);
            return Make(negative, 0, 0); // finite / inf
        }
        if (b.IsZero())
            return a.IsZero() ? DefaultNaN() : Infinity(negative);
        if (a.IsZero())
            return Make(negative, 0, 0);
        int ea = a.EffectiveExponent(), eb = b.EffectiveExponent();
        std::uint64_t sa = a.significand_, sb = b.significand_;
        const int la = std::countl_zero(sa), lb = std::countl_zero(sb);
        sa <<= la;
        sb <<= lb;
        ea -= la;
        eb -= lb;
        // sa * 2^64 / sb lies in (2^63, 2^65): 64 or 65 quotient bits, then two
        // more from the remainder and a sticky bit for what is left. Bit 64 of
        // the quotient is sa >= sb; the rest is a division whose quotient fits
        // in 64 bits.
        const bool high = sa >= sb;
        std::uint64_t rest = 0;
        const std::uint64_t low = DivideWide(high ? sa - sb : sa, sb, rest);
        const TWide q = TWide{high} << 64 | low;
        TWide r = TWide{rest} << 2;
        std::uint64_t guard = 0;
        if (r >= TWide{sb} << 1) {
            r -= TWide{sb} << 1;
            guard = 2;
        }
        if (r >= sb) {
            r -= sb;
            guard |= 1;
        }
        const TWide m = (q << 3) | TWide{guard} << 1 | TWide{r != 0};
        // m is sa / sb * 2^67.
        return Round(negative, ea - eb + 16443, m);
    }

    bool negative_ = false;
    std::uint16_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

#pragma once
// The hardware extended type of x86 and x86-64 (GCC, Clang): long double is
// the x87 80-bit format, and its arithmetic runs under the control word that
// SetExtendedControlWord loads. The same operations as TSoftExtended offers, so
// that the number code is written once for either.

#include "solver/ExtendedParts.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "long double is not the x87 80-bit format here");

inline bool IsInfinite(long double v) { return std::isinf(v); }
inline long double CopySign(long double magnitude, long double sign) { return std::copysign(magnitude, sign); }
// FISTP under the control word: to nearest, ties to even; beyond the 64-bit
// range the integer indefinite. The instruction itself, since llrint is a call
// that passes v through memory.
inline std::int64_t RoundToInteger(long double v)
{
    std::int64_t rounded;
    __asm__("fistpll %0" : "=m"(rounded) : "t"(v) : "st");
    return rounded;
}
// FSTP to 64 bits: one rounding, overflow to infinity with the trap masked.
inline double RoundToBinary64(long double v) { return static_cast<double>(v); }

// The bytes of the 80-bit format: significand, then sign and exponent.
inline TExtendedParts ExtendedParts(long double v)
{
    unsigned char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    TExtendedParts p;
    std::memcpy(&p.significand, bytes, 8);
    std::uint16_t top = 0;
    std::memcpy(&top, bytes + 8, 2);
    p.negative = (top & 0x8000) != 0;
    p.exponent = top & 0x7fff;
    return p;
}

inline long double X87FromParts(const TExtendedParts& p)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &p.significand, 8);
    const std::uint16_t top = static_cast<std::uint16_t>((p.negative ? 0x8000 : 0) | (p.exponent & 0x7fff));
    std::memcpy(bytes + 8, &top, 2);
    long double v = 0;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// significand * 2^(exponent - 63), exactly: powers of two multiply exactly, also
// in the compiler's constant evaluation.
constexpr long double X87FromBinary(std::uint64_t significand, int exponent)
{
    int k = exponent - 63;
    long double factor = k < 0 ? 0.5L : 2.0L, scale = 1;
    for (unsigned m = static_cast<unsigned>(k < 0 ? -k : k); m != 0;) {
        if (m & 1)
            scale *= factor;
        m >>= 1;
        if (m != 0)
            factor *= factor;
    }
    return static_cast<long double>(significand) * scale;
}

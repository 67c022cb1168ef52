#pragma once
// The one extended-precision type and what all the number code shares about it.
//
// Every update, quotient and product of the solver, and every step of the two
// number conversions, is formed in TExtended (the x87 format: 64-bit
// significand, round to nearest, ties to even) and rounded to binary64 only
// when stored (StoreDouble). Plain double arithmetic gives other digits and
// even other verdicts.
//
// TExtended is the x87's own long double where there is one (GAUSS_EXTENDED
// x87), else TSoftExtended, which gives the same bits in software (soft). The
// build chooses; both offer what the number code asks of them: IsInfinite,
// CopySign, RoundToInteger and ExtendedParts.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#if defined(GAUSS_EXTENDED_SOFT) == defined(GAUSS_EXTENDED_X87)
#error "define exactly one of GAUSS_EXTENDED_SOFT and GAUSS_EXTENDED_X87"
#endif

#if defined(GAUSS_EXTENDED_X87)
#include "solver/X87Extended.h"
using TExtended = long double;
inline TExtended ExtendedFromParts(const TExtendedParts& p) { return X87FromParts(p); }
constexpr TExtended ExtendedFromBinary(std::uint64_t significand, int exponent)
{
    return X87FromBinary(significand, exponent);
}
#else
#include "solver/SoftExtended.h"
using TExtended = TSoftExtended;
constexpr TExtended ExtendedFromParts(const TExtendedParts& p) { return TSoftExtended::FromParts(p); }
// significand * 2^(exponent - 63), significand normalised (bit 63 set).
constexpr TExtended ExtendedFromBinary(std::uint64_t significand, int exponent)
{
    return TSoftExtended::FromParts({false, static_cast<std::uint16_t>(exponent + 16383), significand});
}
#endif

// The x87 store traps are left masked; this is what the hardware overflow trap
// would have reported when a result was stored into binary64.
class EOverflow : public std::runtime_error {
public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

// Where there is an x87, loads the control word every front end runs under:
// 64-bit precision, round to nearest, every exception masked (the store check
// below stands in for the overflow trap). Linux starts with this word already;
// we set it so that no library or earlier code can leave us with another. On
// x86 it is loaded whichever type TExtended is. Elsewhere there is nothing to set.
// Returns ExtendedControlWordHolds(): each front end checks it at start-up.
bool SetExtendedControlWord();
// Whether the extended arithmetic now gives its bits: with the x87 type, a
// 64-bit significand and round to nearest in force on this thread (a thread
// Windows starts has 53 bits); with the software type, always.
bool ExtendedControlWordHolds();
// What a front end says, and then ends, when it does not hold.
inline constexpr const char* ExtendedControlWordFailure =
    "the x87 control word cannot be set to a 64-bit significand: every digit would be wrong";

[[noreturn]] void RaiseOverflow();

// Rounds v to binary64 once, as a store into the state does. An infinite result
// means the store overflowed. Inline: it is on every update of the solver.
inline double StoreDouble(TExtended v)
{
    const double stored = RoundToBinary64(v);
    if (std::isinf(stored)) [[unlikely]]
        RaiseOverflow();
    return stored;
}

inline TExtended ExtendedInfinity() { return ExtendedFromParts({false, 32767, std::uint64_t{1} << 63}); }

// Power-of-ten factors 10^m for m >= 0, split as
//   10^(m mod 32) * 10^(32 * ((m div 32) mod 16)) * 10^(512 * (m div 512)).
// Each entry is 10^m rounded once to a 64-bit significand, to nearest with ties
// to even; solver/PowersOfTen.inc holds them as exact bit patterns, written by
// solver/powers_of_ten.py, and tests/PowersOfTenTest.cpp recomputes every entry
// with exact integers. 10^(512 * j) for j >= 10 is beyond the extended range and
// is not in the table.
constexpr int MaxPower512 = 9;
extern const std::array<TExtended, 32> PowerOfTenUnitsTable;       // 10^m, 0 <= m < 32
extern const std::array<TExtended, 16> PowerOfTenThirtyTwosTable;  // 10^(32 q), 0 <= q < 16
extern const std::array<TExtended, MaxPower512 + 1> PowerOfTen512sTable; // 10^(512 j)
inline TExtended PowerOfTenUnits(int m) { return PowerOfTenUnitsTable[static_cast<std::size_t>(m)]; }
inline TExtended PowerOfTenThirtyTwos(int q) { return PowerOfTenThirtyTwosTable[static_cast<std::size_t>(q)]; }
inline TExtended PowerOfTen512s(int j) { return PowerOfTen512sTable[static_cast<std::size_t>(j)]; }

// v * 10^e (e >= 0) or v / 10^-e (e < 0), applying the three factors one after
// another, each multiplication or division rounded to extended. A result outside
// the extended range comes back infinite; dividing by a factor beyond the range
// gives 0, multiplying a non-zero value by one gives infinity. Inline, since the
// x87's calling convention would store v and load it again as 80 bits, which
// costs the number conversions more than the factors do.
inline TExtended ScaleByPowerOfTen(TExtended v, std::int64_t e)
{
    const bool divide = e < 0;
    const std::uint64_t m = divide ? 0 - static_cast<std::uint64_t>(e) : static_cast<std::uint64_t>(e);
    // A factor of exactly 1 changes nothing, so it is skipped.
    // Indices in size_t, which is 32 bits on wasm32.
    const auto u = static_cast<std::size_t>(m % 32), q = static_cast<std::size_t>((m / 32) % 16);
    const std::uint64_t j = m / 512;
    if (divide) {
        if (u != 0)
            v = v / PowerOfTenUnitsTable[u];
        if (q != 0)
            v = v / PowerOfTenThirtyTwosTable[q];
        if (j > MaxPower512)
            return CopySign(TExtended(0), v);
        return j != 0 ? v / PowerOfTen512sTable[static_cast<std::size_t>(j)] : v;
    }
    if (u != 0)
        v = v * PowerOfTenUnitsTable[u];
    if (q != 0)
        v = v * PowerOfTenThirtyTwosTable[q];
    if (j > MaxPower512)
        return v == 0 ? v : CopySign(ExtendedInfinity(), v);
    return j != 0 ? v * PowerOfTen512sTable[static_cast<std::size_t>(j)] : v;
}

#pragma once
// The one extended-precision type and what all the number code shares about it.
//
// Every update, quotient and product of the solver, and every step of the two
// number conversions, is formed in TExtended (x87: 64-bit significand, round to
// nearest, ties to even) and rounded to binary64 only when stored (StoreDouble).
// Plain double arithmetic gives other digits and even other verdicts.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

using TExtended = long double;
static_assert(std::numeric_limits<TExtended>::digits == 64,
              "TExtended must be the x87 80-bit format (64-bit significand)");

// The x87 store traps are left masked; this is what the hardware overflow trap
// would have reported when a result was stored into binary64.
class EOverflow : public std::runtime_error {
public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

// Loads the control word every front end runs under: 64-bit precision, round to
// nearest, every exception masked (the store check below stands in for the
// overflow trap). Linux starts with this word already; we set it so that no
// library or earlier code can leave us with another.
void SetExtendedControlWord();

[[noreturn]] void RaiseOverflow();

// Rounds v to binary64 once, as a store into the state does. An infinite result
// means the store overflowed. Inline: it is on every update of the solver.
inline double StoreDouble(TExtended v)
{
    const double stored = static_cast<double>(v);
    if (std::isinf(stored)) [[unlikely]]
        RaiseOverflow();
    return stored;
}

// Power-of-ten factors 10^m for m >= 0, split as
//   10^(m mod 32) * 10^(32 * ((m div 32) mod 16)) * 10^(512 * (m div 512)).
// Each table entry is the correctly rounded extended value: the entries come from
// literals such as 1e480L, which GCC and Clang round correctly (10^0..10^27 are
// exact). tests/PowersOfTenTest.cpp recomputes every entry with exact integers.
// 10^(512 * j) for j >= 10 is beyond the extended range and is not in the table.
constexpr int MaxPower512 = 9;
TExtended PowerOfTenUnits(int m);     // 10^m, 0 <= m < 32
TExtended PowerOfTenThirtyTwos(int q); // 10^(32 q), 0 <= q < 16
TExtended PowerOfTen512s(int j);      // 10^(512 j), 0 <= j <= MaxPower512

// v * 10^e (e >= 0) or v / 10^-e (e < 0), applying the three factors one after
// another, each multiplication or division rounded to extended. A result outside
// the extended range comes back infinite; dividing by a factor beyond the range
// gives 0, multiplying a non-zero value by one gives infinity.
TExtended ScaleByPowerOfTen(TExtended v, std::int64_t e);

#include "solver/Extended.h"

#include <array>
#include <cstddef>

#if defined(__i386__) || defined(__x86_64__)
// Loaded by the instruction itself: on Windows _control87 and _controlfp_s set
// only the SSE unit on x86-64, and <fpu_control.h> is glibc's.
bool SetExtendedControlWord()
{
    const std::uint16_t word = 0x037f; // precision 64 bits, round to nearest, all masked
    asm volatile("fldcw %0" : : "m"(word));
    return ExtendedControlWordHolds();
}
#else
bool SetExtendedControlWord() { return ExtendedControlWordHolds(); }
#endif

#if defined(GAUSS_EXTENDED_X87)
bool ExtendedControlWordHolds()
{
    // volatile: computed now, under the word in force, not by the compiler.
    volatile long double one = 1, last = 0x1p-63L, half = 0x1p-64L, threeQuarters = 0x3p-65L;
    const bool precision64 = (one + last) - one == last;                // 53 bits: 0
    const bool tiesToEven = one + half == one && -one - half == -one;   // upward or downward: one of them moves
    const bool nearest = one + threeQuarters == one + last;             // toward zero: one
    return precision64 && tiesToEven && nearest;
}
#else
bool ExtendedControlWordHolds() { return true; }
#endif

void RaiseOverflow() { throw EOverflow(); }

namespace {

struct TPowerOfTen {
    std::uint64_t significand;
    int exponent;
};

#include "solver/PowersOfTen.inc"

template <std::size_t N>
constexpr std::array<TExtended, N> Widen(const TPowerOfTen (&binary)[N])
{
    std::array<TExtended, N> table{};
    for (std::size_t k = 0; k < N; ++k)
        table[k] = ExtendedFromBinary(binary[k].significand, binary[k].exponent);
    return table;
}

} // namespace

constinit const std::array<TExtended, 32> PowerOfTenUnitsTable = Widen(UnitsBinary);
constinit const std::array<TExtended, 16> PowerOfTenThirtyTwosTable = Widen(ThirtyTwosBinary);
constinit const std::array<TExtended, MaxPower512 + 1> PowerOfTen512sTable = Widen(FiveTwelvesBinary);

// The software type's 128-by-64-bit division step, which every build without a
// DIV instruction for it (aarch64) uses for every quotient: exact quotient and
// remainder against unsigned __int128 arithmetic.

#include "solver/SoftExtended.h"

#include <gtest/gtest.h>

#include <random>

TEST(SoftDivision, StepsGiveTheExactQuotientAndRemainder)
{
    __extension__ typedef unsigned __int128 TWide;
    std::mt19937_64 random(5);
    const std::uint64_t top = std::uint64_t{1} << 63;
    for (int trial = 0; trial < 200000; ++trial) {
        // Divisors from the smallest normalised to all ones, dividends just under them.
        std::uint64_t v = top | random() >> (trial % 64);
        if (trial % 7 == 0)
            v = trial % 14 == 0 ? top : ~std::uint64_t{0};
        std::uint64_t u = random() % v;
        if (trial % 5 == 0)
            u = v - 1 - (random() & 3) % v;
        std::uint64_t remainder = 0;
        const std::uint64_t quotient = TSoftExtended::DivideWideInSteps(u, v, remainder);
        const TWide n = TWide{u} << 64;
        ASSERT_EQ(quotient, static_cast<std::uint64_t>(n / v)) << std::hex << u << " / " << v;
        ASSERT_EQ(remainder, static_cast<std::uint64_t>(n % v)) << std::hex << u << " / " << v;
    }
}

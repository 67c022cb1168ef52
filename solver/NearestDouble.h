#pragma once
// The binary64 nearest an exact rational, as IEEE 754 rounds to nearest.

#include "solver/ExactInteger.h"

// value is the binary64 nearest num / den (den > 0): ties to even, subnormals
// kept, so a non-zero quotient nearer to 0 than to half the least subnormal
// gives 0; beyond is +1 (-1) when the quotient rounds past the largest finite
// binary64 (its negative), value then being that largest (or its negative).
//   1 / 10 -> 0.1 (0x1.999999999999ap-4)    1 / 3 -> 0x1.5555555555555p-2
//   2^-1075 -> 0 (the tie goes to even)     3 · 2^-1076 -> 2^-1074
//   2^1024 - 2^970 -> beyond +1 (the tie above the largest goes to 2^1024)
struct TNearestDouble {
    double value = 0;
    int beyond = 0;
};
TNearestDouble NearestDouble(const TExactInteger& num, const TExactInteger& den);

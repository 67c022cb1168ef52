#pragma once
// A run's choices other than the defaults, from one byte of a fuzz input:
// binary64 or 2 to 15 digits rounded or chopped, and one of the four other
// pivoting strategies.

#include "dialogue/RunOptions.h"

#include <cstdint>

inline TRunOptions OtherChoices(std::uint8_t byte)
{
    TRunOptions options;
    const int arithmetic = byte / 2 % 29; // binary64, then t = 2..15 rounded and chopped
    options.arithmetic = arithmetic == 0 ? TArithmeticChoice{TArithmeticKind::Binary64, 4, false}
                                         : TArithmeticChoice{TArithmeticKind::Decimal, 2 + (arithmetic - 1) / 2,
                                                             arithmetic % 2 == 0};
    constexpr TPivoting others[] = {TPivoting::Partial, TPivoting::Scaled, TPivoting::Complete, TPivoting::None};
    options.pivoting = others[byte / 58 % 4];
    return options;
}

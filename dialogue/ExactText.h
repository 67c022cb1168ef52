#pragma once
// An answer text as the exact decimal it spells, and the text of an exact
// rational in the run's number texts.

#include "solver/ExactInteger.h"
#include "solver/ExactSolver.h"

#include <string>
#include <string_view>

// The exact value of a text RealFromText accepts, read by the same grammar
// (blanks, sign, digits, sep and digits, "E"/"e" with sign and digits, blanks):
//   "0,1" (sep ",") -> 1 × 10^-1, not the binary64 nearest it
//   "1E-400" -> 1 × 10^-400, although the run stores 0
//   " -12.50e1 " -> -1250 × 10^-1      "." -> 0      "1E" -> 1
// Only for accepted texts: what RealFromText rejects is never read here.
TExactDecimal ExactDecimalFromText(std::string_view text, std::string_view sep);

// RealText of the binary64 nearest num / den (den > 0, ties to even), or, past
// the binary64 range, "> " or "< " and RealText of the largest binary64 or its
// negative: 1/10 -> "0.1", 10^400 -> "> 1.79769313486232E308", 10^-400 -> "0".
std::string ExactText(const TExactInteger& num, const TExactInteger& den, std::string_view sep);

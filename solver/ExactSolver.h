#pragma once
// The outcome of A·x = b in exact rational arithmetic, for a system whose
// entries are exact decimals (the texts as typed, not the binary64 values the
// run stores): the unique solution when A is non-singular, otherwise the
// verdict by the ranks of A and [A|b]. No rounding anywhere.

#include "solver/ExactInteger.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// digits × 10^exponent, exactly; digits carries the sign.
struct TExactDecimal {
    TExactInteger digits;
    std::int64_t exponent = 0;
};

enum class TExactKind { Solution, Indeterminate, Incompatible };

// For a solution, x[i] = numerators[i - 1] / denominator with denominator > 0
// (not reduced: only the nearest binary64 of each is ever needed).
struct TExactOutcome {
    TExactKind kind = TExactKind::Solution;
    std::vector<TExactInteger> numerators;
    TExactInteger denominator;
};

// a holds the n × n entries row by row, b the n entries; n >= 1.
// Each row of [A|b] is scaled by a power of ten to integers. A non-singular A
// is solved by its residues modulo primes below 2^31, put together by the
// Chinese remainder theorem (as many as Hadamard's bound asks for); a singular
// one by fraction-free elimination (every division exact, every entry a minor
// of the scaled matrix), whose ranks give the verdict.
TExactOutcome ExactOutcome(int n, const std::vector<TExactDecimal>& a, const std::vector<TExactDecimal>& b);

// The same, asking keepGoing before each prime and each entry's update (a system of long or
// widely spread numbers can take minutes): nothing once it answers false.
std::optional<TExactOutcome> ExactOutcome(int n, const std::vector<TExactDecimal>& a,
                                          const std::vector<TExactDecimal>& b,
                                          const std::function<bool()>& keepGoing);

#pragma once
// The section a run adds after its last line when asked: what exact arithmetic
// gives for the system as typed, and how far each computed x is from it.
//
// For A = [[2, 1], [1, 3]], b = [0.3, 0.1] and sep ".":
//   (empty line)
//   Em aritmética exata, com os valores digitados:
//   x[1]= 0.16
//   x[2]= -0.02
//   Erro de cada x calculado (calculado - exato):
//   x[1]: 3.33066907387547E-18
//   x[2]: 3.05311331771918E-18
// For A = [[1, 2, 3], [4, 5, 6], [7, 8, 9]], b = [6, 15, 24], whose run ends
// "Sistema incompativel.", the outcome is the exact verdict and then
// "O arredondamento mudou o resultado.". Every number is ExactText: the binary64
// nearest the exact value, in RealText.

#include "solver/ExactSolver.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the run ended, as it printed it: its verdict, or the x it holds, each
// exactly (a binary64, or a t-digit decimal), by the unknown's index.
struct TRunResult {
    TExactKind kind = TExactKind::Solution;
    std::vector<TExactDecimal> x; // x[1..n] for a solution
};

// The typed entries of one run, as exact decimals, a row by row then b.
struct TTypedSystem {
    int n = 0;
    std::vector<TExactDecimal> a, b;
};

// The section's lines, its empty first line included.
std::vector<std::string> ExactComparisonLines(const TRunResult& run, const TExactOutcome& exact,
                                              std::string_view sep);

// One run's comparison with all it needs, copied out of the run, so that it can
// be worked out once the run has ended, on another thread if need be.
struct TExactComparison {
    TRunResult run;
    TTypedSystem typed;
    std::string sep;
};

// Its section's lines; nothing once keepGoing, asked between the steps of the
// exact elimination, answers false.
std::optional<std::vector<std::string>> ExactComparisonLines(const TExactComparison& comparison,
                                                             const std::function<bool()>& keepGoing);
std::vector<std::string> ExactComparisonLines(const TExactComparison& comparison);

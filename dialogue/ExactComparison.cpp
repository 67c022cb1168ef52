/*
 * Builds the lines that set a run's result against the exact solution of the same system. The
 * overload taking a TExactComparison and keepGoing solves the typed system exactly, then hands the
 * outcome to the overload that writes the lines. Exact values stay integers over one common
 * denominator, and rounding happens only when ExactText turns a quotient into text. An abandoned
 * elimination yields no lines at all, not a partial section.
 */
#include "dialogue/ExactComparison.h"

#include "dialogue/ExactText.h"
#include "dialogue/NumberText.h"

#include <cmath>
#include <cstdint>

namespace {

// Meant for the two kinds without a unique solution; a Solution passed here would be reported as
// indeterminate.
const char* VerdictLine(TExactKind kind)
{
    return kind == TExactKind::Incompatible ? "Sistema incompativel." : "Sistema compativel e indeterminado. ";
}

// "x[i]" and then "= " or ": ".
std::string XName(int i, const char* after)
{
    std::string name = "x[";
    AppendIntegerText(name, i);
    name += ']';
    name += after;
    return name;
}

// computed - num / den, exactly, over den (times a power of ten when
// computed has a fraction).
std::string ErrorText(const TExactDecimal& computed, const TExactInteger& num, const TExactInteger& den,
                      std::string_view sep)
{
    if (computed.exponent >= 0)
        return ExactText(computed.digits * ExactPowerOfTen(computed.exponent) * den - num, den, sep);
    // Both terms are brought over den * scale, which stays positive as ExactText needs. For a
    // computed 0.16 against 1/6, scale is 100 and the result is (16 * 6 - 1 * 100) / 600 = -4 /
    // 600.
    const TExactInteger scale = ExactPowerOfTen(-computed.exponent);
    return ExactText(computed.digits * den - num * scale, den * scale, sep);
}

} // namespace

std::vector<std::string> ExactComparisonLines(const TRunResult& run, const TExactOutcome& exact,
                                              std::string_view sep)
{
    std::vector<std::string> lines{"", "Em aritm\u00e9tica exata, com os valores digitados:"};
    const int n = static_cast<int>(exact.numerators.size());
    if (exact.kind == TExactKind::Solution)
        for (int i = 1; i <= n; ++i)
            lines.push_back(XName(i, "= ") +
                            ExactText(exact.numerators[static_cast<std::size_t>(i - 1)], exact.denominator, sep));
    else
        lines.emplace_back(VerdictLine(exact.kind));

    // Errors need an x on both sides, and run.x must then have n entries. Differing kinds get the
    // remark instead; two equal verdicts without a solution add nothing further.
    if (run.kind == TExactKind::Solution && exact.kind == TExactKind::Solution) {
        lines.emplace_back("Erro de cada x calculado (calculado - exato):");
        for (int i = 1; i <= n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            lines.push_back(XName(i, ": ") + ErrorText(run.x[k], exact.numerators[k], exact.denominator, sep));
        }
    } else if (run.kind != exact.kind) {
        lines.emplace_back("O arredondamento mudou o resultado.");
    }
    return lines;
}

std::optional<std::vector<std::string>> ExactComparisonLines(const TExactComparison& comparison,
                                                             const std::function<bool()>& keepGoing)
{
    const TTypedSystem& typed = comparison.typed;
    const std::optional<TExactOutcome> exact = ExactOutcome(typed.n, typed.a, typed.b, keepGoing);
    if (!exact)
        return std::nullopt;
    return ExactComparisonLines(comparison.run, *exact, comparison.sep);
}

std::vector<std::string> ExactComparisonLines(const TExactComparison& comparison)
{
    // Dereferenced unchecked because this callback never asks the elimination to stop.
    return *ExactComparisonLines(comparison, [] { return true; });
}

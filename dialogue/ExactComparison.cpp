#include "dialogue/ExactComparison.h"

#include "dialogue/ExactText.h"
#include "dialogue/NumberText.h"

#include <cmath>
#include <cstdint>

namespace {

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

// computed - num / den, exactly, as a fraction over den times a power of two.
std::string ErrorText(double computed, const TExactInteger& num, const TExactInteger& den, std::string_view sep)
{
    int exponent = 0;
    const double fraction = std::frexp(computed, &exponent);
    // The 53 significant bits as an integer: computed = m · 2^(exponent - 53).
    const TExactInteger m(static_cast<std::int64_t>(std::ldexp(fraction, 53)));
    const int shift = exponent - 53;
    if (shift >= 0)
        return ExactText((m << shift) * den - num, den, sep);
    return ExactText(m * den - (num << -shift), den << -shift, sep);
}

} // namespace

TRunResult RunResultOf(const TSolverState& s)
{
    TRunResult run;
    if (s.ZeroPivotCount != 0) {
        run.kind = s.VerdictCode == 2 ? TExactKind::Incompatible : TExactKind::Indeterminate;
        return run;
    }
    for (int i = 1; i <= s.n; ++i)
        run.x.push_back(s.x[i]);
    return run;
}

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
    return *ExactComparisonLines(comparison, [] { return true; });
}

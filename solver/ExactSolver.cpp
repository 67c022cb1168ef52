#include "solver/ExactSolver.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

namespace {

using TRow = std::vector<TExactInteger>;

// 10^k, each power made once per system: a row of 15-digit decimals asks for
// the same few again and again.
class TPowersOfTen {
public:
    const TExactInteger& operator()(std::int64_t k)
    {
        auto [at, added] = powers_.try_emplace(k);
        if (added)
            at->second = boost::multiprecision::pow(TExactInteger(10), static_cast<unsigned>(k));
        return at->second;
    }

private:
    std::map<std::int64_t, TExactInteger> powers_;
};

// Row i of [A|b] times 10^-m, m its least exponent among its non-zero entries,
// so that every entry is an integer and the smallest has no factor 10 to spare.
TRow ScaledRow(int n, int i, const std::vector<TExactDecimal>& a, const std::vector<TExactDecimal>& b,
               TPowersOfTen& powerOfTen)
{
    const auto entry = [&](int j) -> const TExactDecimal& {
        return j < n ? a[static_cast<std::size_t>(i * n + j)] : b[static_cast<std::size_t>(i)];
    };
    bool any = false;
    std::int64_t least = 0;
    for (int j = 0; j <= n; ++j)
        if (!entry(j).digits.is_zero()) {
            least = any ? std::min(least, entry(j).exponent) : entry(j).exponent;
            any = true;
        }
    TRow row(static_cast<std::size_t>(n + 1));
    for (int j = 0; j <= n; ++j)
        if (!entry(j).digits.is_zero())
            row[static_cast<std::size_t>(j)] = entry(j).digits * powerOfTen(entry(j).exponent - least);
    return row;
}

} // namespace

TExactOutcome ExactOutcome(int n, const std::vector<TExactDecimal>& a, const std::vector<TExactDecimal>& b)
{
    return *ExactOutcome(n, a, b, [] { return true; });
}

std::optional<TExactOutcome> ExactOutcome(int n, const std::vector<TExactDecimal>& a,
                                          const std::vector<TExactDecimal>& b,
                                          const std::function<bool()>& keepGoing)
{
    const auto u = [](int k) { return static_cast<std::size_t>(k); };
    TPowersOfTen powerOfTen;
    std::vector<TRow> m;
    m.reserve(u(n));
    for (int i = 0; i < n; ++i)
        m.push_back(ScaledRow(n, i, a, b, powerOfTen));

    // Fraction-free (Bareiss) elimination to row echelon form over A's columns,
    // b's column carried along. After a pivot at (r, k) every entry of the rows
    // below is a minor of the scaled [A|b], so the division by the previous
    // pivot is exact; a column with no non-zero entry left is passed over.
    TExactInteger previous = 1, product;
    int rank = 0;
    for (int k = 0; k < n && rank < n; ++k) {
        int p = rank;
        while (p < n && m[u(p)][u(k)].is_zero())
            ++p;
        if (p == n)
            continue;
        std::swap(m[u(p)], m[u(rank)]);
        const TRow& pivotRow = m[u(rank)];
        const TExactInteger& pivot = pivotRow[u(k)];
        for (int i = rank + 1; i < n; ++i) {
            TRow& row = m[u(i)];
            for (int j = k + 1; j <= n; ++j) {
                if (!keepGoing())
                    return std::nullopt;
                product = pivot * row[u(j)];
                product -= row[u(k)] * pivotRow[u(j)];
                DivideExactly(row[u(j)], product, previous);
            }
            row[u(k)] = 0;
        }
        previous = pivot;
        ++rank;
    }

    TExactOutcome outcome;
    if (rank < n) {
        // Rows rank..n-1 are zero in A; a non-zero b there is an equation 0 = c.
        bool incompatible = false;
        for (int i = rank; i < n; ++i)
            incompatible = incompatible || !m[u(i)][u(n)].is_zero();
        outcome.kind = incompatible ? TExactKind::Incompatible : TExactKind::Indeterminate;
        return outcome;
    }

    // The last pivot is det of the scaled A (up to its sign), so X = det·x is an
    // integer vector (Cramer) and each back-substitution step divides exactly.
    const TExactInteger& det = m[u(n - 1)][u(n - 1)];
    std::vector<TExactInteger>& X = outcome.numerators;
    X.resize(u(n));
    for (int i = n - 1; i >= 0; --i) {
        if (!keepGoing())
            return std::nullopt;
        const TRow& row = m[u(i)];
        product = det * row[u(n)];
        for (int j = i + 1; j < n; ++j)
            product -= row[u(j)] * X[u(j)];
        DivideExactly(X[u(i)], product, row[u(i)]);
    }
    outcome.denominator = det;
    if (det < 0) {
        outcome.denominator = -det;
        for (TExactInteger& value : X)
            value = -value;
    }
    return outcome;
}

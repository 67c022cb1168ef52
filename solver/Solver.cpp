#include "solver/Solver.h"

#include "solver/Extended.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace {

// Without an observer the steps compile to nothing, so the loops are exactly
// what they were before there was a step view, not a test of a pointer each.
template <class TArith>
struct TNoSteps {
    using TState = TSolverStateOf<typename TArith::TValue>;
    void ScaleFactors(const TState&, const TVectorOf<typename TArith::TValue>&) {}
    void ColumnBegun(const TState&, int) {}
    void ColumnsExchanged(const TState&, int, int) {}
    void RowsExchanged(const TState&, int, int) {}
    void PivotZero(const TState&, int, int) {}
    void RowUpdated(const TState&, int, int, typename TArith::TQuotient) {}
};

template <class TValue>
void ExchangeRows(TSolverStateOf<TValue>& s, int k, int r)
{
    // Columns 1..k-1 are not exchanged.
    for (int l = k; l <= s.n; ++l) {
        s.SwapTemp = s.a(r, l);
        s.a(r, l) = s.a(k, l);
        s.a(k, l) = s.SwapTemp;
    }
    s.SwapTemp = s.b[r];
    s.b[r] = s.b[k];
    s.b[k] = s.SwapTemp;
}

// Every row, 1..n: the rows above k hold these columns too.
template <class TValue>
void ExchangeColumns(TSolverStateOf<TValue>& s, int k, int q)
{
    for (int i = 1; i <= s.n; ++i)
        std::swap(s.a(i, k), s.a(i, q));
    std::swap(s.Unknown[k], s.Unknown[q]);
}

// The row p in k..n with the largest |a[p,k]|, the first among equals.
template <class TValue>
int LargestInColumn(const TSolverStateOf<TValue>& s, int k)
{
    int p = k;
    for (int r = k + 1; r <= s.n; ++r)
        if (MagnitudeGreater(s.a(r, k), s.a(p, k)))
            p = r;
    return p;
}

// x1 × y1 > x2 × y2 for non-negative exact decimals, exactly.
bool ProductGreater(const TExactDecimal& x1, const TExactDecimal& y1, const TExactDecimal& x2,
                    const TExactDecimal& y2)
{
    TExactInteger left = x1.digits * y1.digits, right = x2.digits * y2.digits;
    const std::int64_t gap = (x1.exponent + y1.exponent) - (x2.exponent + y2.exponent);
    if (gap > 0)
        left *= ExactPowerOfTen(gap);
    else if (gap < 0)
        right *= ExactPowerOfTen(-gap);
    return left > right;
}

// The row p in k..n with the largest |a[p,k]| / scale[p], compared by
// cross-multiplication (never rounded), the first among equals; a row whose
// scale is 0 has ratio 0.
template <class TValue>
int LargestRelativeToScale(const TSolverStateOf<TValue>& s, const TVectorOf<TValue>& scale, int k)
{
    int p = k;
    TExactDecimal bestLead = ExactOf(Magnitude(s.a(k, k))), bestScale = ExactOf(scale[k]);
    for (int r = k + 1; r <= s.n; ++r) {
        if (IsZero(scale[r]) || IsZero(s.a(r, k)))
            continue;
        const TExactDecimal lead = ExactOf(Magnitude(s.a(r, k))), rowScale = ExactOf(scale[r]);
        // ratio[r] > ratio[p]: with scale[p] = 0 that is any non-zero ratio.
        if (IsZero(scale[p]) || ProductGreater(lead, bestScale, bestLead, rowScale)) {
            p = r;
            bestLead = lead;
            bestScale = rowScale;
        }
    }
    return p;
}

// The position (p, q), rows and columns k..n, with the largest |a[p,q]|, the
// first in row-major order among equals.
template <class TValue>
std::pair<int, int> LargestInBlock(const TSolverStateOf<TValue>& s, int k)
{
    std::pair<int, int> at{k, k};
    for (int r = k; r <= s.n; ++r)
        for (int c = k; c <= s.n; ++c)
            if (MagnitudeGreater(s.a(r, c), s.a(at.first, at.second)))
                at = {r, c};
    return at;
}

template <class TArith, class TSteps>
void Eliminate(TSolverStateOf<typename TArith::TValue>& s, const TArith& arith, TPivoting pivoting, TSteps& steps)
{
    using TValue = typename TArith::TValue;
    const int n = s.n;
    s.Unknown = Identity();
    // The scale of each row as read, which moves with its row.
    TVectorOf<TValue> scale;
    if (pivoting == TPivoting::Scaled && n > 1) {
        for (int i = 1; i <= n; ++i) {
            scale[i] = TValue{};
            for (int j = 1; j <= n; ++j)
                if (MagnitudeGreater(s.a(i, j), scale[i]))
                    scale[i] = Magnitude(s.a(i, j));
        }
        steps.ScaleFactors(s, scale);
    }
    for (int k = 1; k < n; ++k) {
        steps.ColumnBegun(s, k);
        int p = k;
        switch (pivoting) {
        case TPivoting::Partial:
            p = LargestInColumn(s, k);
            break;
        case TPivoting::Scaled:
            p = LargestRelativeToScale(s, scale, k);
            if (p != k)
                std::swap(scale[p], scale[k]);
            break;
        case TPivoting::Complete: {
            int q = k;
            std::tie(p, q) = LargestInBlock(s, k);
            if (q != k) {
                ExchangeColumns(s, k, q);
                steps.ColumnsExchanged(s, k, q);
            }
            break;
        }
        case TPivoting::Pairs:
        case TPivoting::None:
            break;
        }
        if (p != k) {
            ExchangeRows(s, k, p);
            steps.RowsExchanged(s, k, p);
        }
        for (int i = 1; i <= n - k; ++i) {
            const int r = k + i;
            // Strict: among equal magnitudes the row already in the pivot position stays.
            if (pivoting == TPivoting::Pairs && MagnitudeGreater(s.a(r, k), s.a(k, k))) {
                ExchangeRows(s, k, r);
                steps.RowsExchanged(s, k, r);
            }
            s.Pivot = s.a(k, k);
            s.RowLead = s.a(r, k);
            if (IsZero(s.Pivot)) {
                steps.PivotZero(s, k, r);
                continue;
            }
            // Formed once from the two stored copies, so every entry of the
            // row uses the same value (in x87, an extended one).
            const auto q = arith.Quotient(s.RowLead, s.Pivot);
            s.b[r] = arith.Update(s.b[r], q, s.b[k]);
            // Column k is updated too: what is left there is stored as computed,
            // usually 0 but sometimes a tiny leftover such as 2^-67.
            for (int c = k; c <= n; ++c)
                s.a(r, c) = arith.Update(s.a(r, c), q, s.a(k, c));
            steps.RowUpdated(s, k, r, q);
        }
    }
}

} // namespace

template <class TArith>
void EliminateForward(TSolverStateOf<typename TArith::TValue>& s, const TArith& arith, TPivoting pivoting,
                      TEliminationObserverOf<TArith>* observer)
{
    if (observer) {
        Eliminate(s, arith, pivoting, *observer);
    } else {
        TNoSteps<TArith> none;
        Eliminate(s, arith, pivoting, none);
    }
}

void EliminateForward(TSolverState& s, TEliminationObserver* observer)
{
    EliminateForward(s, TX87Arithmetic{}, TPivoting::Pairs, observer);
}

template <class TArith>
void BackSubstituteOnly(TSolverStateOf<typename TArith::TValue>& s, const TArith& arith)
{
    const int n = s.n;
    s.ZeroPivotCount = 0;
    const auto x = [&s](int column) -> auto& { return s.x[s.Unknown[column]]; };
    for (int k = n; k >= 1; --k) {
        if (!IsZero(s.a(k, k))) {
            // x[k] is rounded after every term; the order n..k+1 matters.
            x(k) = s.b[k];
            for (int i = n; i >= k + 1; --i)
                x(k) = arith.Update(x(k), arith.Widen(x(i)), s.a(k, i));
            x(k) = arith.Divide(x(k), s.a(k, k));
        } else {
            ++s.ZeroPivotCount;
            s.Residual = s.b[k];
            for (int p = n; p >= k + 1; --p)
                s.Residual = arith.Update(s.Residual, arith.Widen(x(p)), s.a(k, p));
            if (s.ZeroPivotCount == 1)
                s.VerdictCode = IsZero(s.Residual) ? 1 : 2;
            else if (!IsZero(s.Residual))
                s.VerdictCode = 2;
        }
    }
}

void AppendClosingLines(int n, int zeroPivotCount, int verdictCode, TTranscript& transcript,
                        const std::function<std::string(int)>& xText)
{
    if (zeroPivotCount == 0) {
        transcript.AppendLine("");
        for (int i = 1; i <= n; ++i)
            transcript.AppendLine("x[" + transcript.IntegerText(i) + "]= " + xText(i));
    } else if (verdictCode == 2) {
        transcript.AppendLine("Sistema incompativel.");
    } else {
        transcript.AppendLine("Sistema compativel e indeterminado. ");
    }
}

void BackSubstitute(TSolverState& s, TTranscript& transcript)
{
    BackSubstituteOnly(s, TX87Arithmetic{});
    AppendClosingLines(s.n, s.ZeroPivotCount, s.VerdictCode, transcript,
                       [&](int i) { return transcript.RealText(s.x[i]); });
}

#define GAUSS_SOLVER_FOR(TArith)                                                                                   \
    template void EliminateForward<TArith>(TSolverStateOf<TArith::TValue>&, const TArith&, TPivoting,              \
                                           TEliminationObserverOf<TArith>*);                                       \
    template void BackSubstituteOnly<TArith>(TSolverStateOf<TArith::TValue>&, const TArith&);
GAUSS_SOLVER_FOR(TX87Arithmetic)
GAUSS_SOLVER_FOR(TBinary64Arithmetic)
GAUSS_SOLVER_FOR(TDecimalArithmetic)
#undef GAUSS_SOLVER_FOR

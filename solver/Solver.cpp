#include "solver/Solver.h"

#include "solver/Extended.h"

#include <cmath>

namespace {

// Without an observer the steps compile to nothing, so the loops are exactly
// what they were before there was a step view, not a test of a pointer each.
struct TNoSteps {
    void ColumnBegun(const TSolverState&, int) {}
    void RowsExchanged(const TSolverState&, int, int) {}
    void PivotZero(const TSolverState&, int, int) {}
    void RowUpdated(const TSolverState&, int, int, TExtended) {}
};

template <class TSteps>
void Eliminate(TSolverState& s, TSteps& steps)
{
    const int n = s.n;
    for (int k = 1; k < n; ++k) {
        steps.ColumnBegun(s, k);
        for (int i = 1; i <= n - k; ++i) {
            const int r = k + i;
            // Strict: among equal magnitudes the row already in the pivot position stays.
            if (std::fabs(s.a(r, k)) > std::fabs(s.a(k, k))) {
                // Columns 1..k-1 are not exchanged.
                for (int l = k; l <= n; ++l) {
                    s.SwapTemp = s.a(r, l);
                    s.a(r, l) = s.a(k, l);
                    s.a(k, l) = s.SwapTemp;
                }
                s.SwapTemp = s.b[r];
                s.b[r] = s.b[k];
                s.b[k] = s.SwapTemp;
                steps.RowsExchanged(s, k, r);
            }
            s.Pivot = s.a(k, k);
            s.RowLead = s.a(r, k);
            if (s.Pivot == 0) {
                steps.PivotZero(s, k, r);
                continue;
            }
            // Formed afresh from the two stored copies for every entry, so it is
            // the same extended value throughout the row.
            const TExtended q = TExtended(s.RowLead) / s.Pivot;
            s.b[r] = StoreDouble(s.b[r] - q * s.b[k]);
            // Column k is updated too: what is left there is stored as computed,
            // usually 0 but sometimes a tiny leftover such as 2^-67.
            for (int c = k; c <= n; ++c)
                s.a(r, c) = StoreDouble(s.a(r, c) - q * s.a(k, c));
            steps.RowUpdated(s, k, r, q);
        }
    }
}

} // namespace

void EliminateForward(TSolverState& s, TEliminationObserver* observer)
{
    if (observer) {
        Eliminate(s, *observer);
    } else {
        TNoSteps none;
        Eliminate(s, none);
    }
}

void BackSubstitute(TSolverState& s, TTranscript& transcript)
{
    const int n = s.n;
    s.ZeroPivotCount = 0;
    for (int k = n; k >= 1; --k) {
        if (s.a(k, k) != 0) {
            // x[k] is rounded to binary64 after every term; the order n..k+1 matters.
            s.x[k] = s.b[k];
            for (int i = n; i >= k + 1; --i)
                s.x[k] = StoreDouble(s.x[k] - TExtended(s.x[i]) * s.a(k, i));
            s.x[k] = StoreDouble(TExtended(s.x[k]) / s.a(k, k));
        } else {
            ++s.ZeroPivotCount;
            s.Residual = s.b[k];
            for (int p = n; p >= k + 1; --p)
                s.Residual = StoreDouble(s.Residual - TExtended(s.x[p]) * s.a(k, p));
            if (s.ZeroPivotCount == 1)
                s.VerdictCode = s.Residual == 0 ? 1 : 2;
            else if (s.Residual != 0)
                s.VerdictCode = 2;
        }
    }

    if (s.ZeroPivotCount == 0) {
        transcript.AppendLine("");
        for (int i = 1; i <= n; ++i)
            transcript.AppendLine("x[" + transcript.IntegerText(i) + "]= " + transcript.RealText(s.x[i]));
    } else if (s.VerdictCode == 2) {
        transcript.AppendLine("Sistema incompativel.");
    } else {
        transcript.AppendLine("Sistema compativel e indeterminado. ");
    }
}

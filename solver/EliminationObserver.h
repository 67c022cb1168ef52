#pragma once
// What EliminateForward can tell as it goes, for a view of every step. Each call
// comes right after its step, in the algorithm's order, with the state as that
// step left it; k is the pivot row and column, r the row being eliminated.
// TArith is the run's arithmetic (solver/Arithmetic.h).

#include "solver/Arithmetic.h"
#include "solver/SolverState.h"

template <class TArith>
class TEliminationObserverOf {
public:
    using TState = TSolverStateOf<typename TArith::TValue>;

    virtual ~TEliminationObserverOf() = default;
    // Scaled pivoting's factors, s[i] of row i as read, before the first column.
    virtual void ScaleFactors(const TState&, const TVectorOf<typename TArith::TValue>&) {}
    // Column k is next, before any step of it.
    virtual void ColumnBegun(const TState& s, int k) = 0;
    // Columns k and q were exchanged in every row (complete pivoting); Unknown
    // tells the new order of the unknowns.
    virtual void ColumnsExchanged(const TState&, int, int) {}
    // Rows k and r were exchanged (columns k..n and b).
    virtual void RowsExchanged(const TState& s, int k, int r) = 0;
    // The pivot a[k,k] is zero: row r is left as it was.
    virtual void PivotZero(const TState& s, int k, int r) = 0;
    // Row r and b[r] were updated with m = RowLead / Pivot, the quotient as the
    // update formed it. Not called when the update overflowed.
    virtual void RowUpdated(const TState& s, int k, int r, typename TArith::TQuotient m) = 0;
};

// The program's own arithmetic's.
using TEliminationObserver = TEliminationObserverOf<TX87Arithmetic>;

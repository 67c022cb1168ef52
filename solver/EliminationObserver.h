#pragma once
// What EliminateForward can tell as it goes, for a view of every step. Each call
// comes right after its step, in the algorithm's order, with the state as that
// step left it; k is the pivot row and column, r the row being eliminated.

#include "solver/Extended.h"
#include "solver/SolverState.h"

class TEliminationObserver {
public:
    virtual ~TEliminationObserver() = default;
    // Column k is next, before any step of it.
    virtual void ColumnBegun(const TSolverState& s, int k) = 0;
    // Rows k and r were exchanged (columns k..n and b).
    virtual void RowsExchanged(const TSolverState& s, int k, int r) = 0;
    // The pivot a[k,k] is zero: row r is left as it was.
    virtual void PivotZero(const TSolverState& s, int k, int r) = 0;
    // Row r and b[r] were updated with m = RowLead / Pivot, the quotient as the
    // update formed it. Not called when the update overflowed.
    virtual void RowUpdated(const TSolverState& s, int k, int r, TExtended m) = 0;
};

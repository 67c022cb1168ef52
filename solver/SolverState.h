#pragma once
// The one record a whole run works on: the system as typed, the same system
// after reduction, and the solution. 1-based everywhere, as the user sees it.

#include "solver/Decimal.h"
#include "solver/EliminationChoices.h"

#include <cstddef>
#include <cstdint>

constexpr int MaxOrder = 50;

// An index outside 1..MaxOrder is a bug. It ends the program with a message in
// every build, release included (no assert): a write past the state would
// corrupt it silently.
[[noreturn]] void IndexOutOfRange(int i);

inline std::size_t CheckedIndex(int i)
{
    if (i < 1 || i > MaxOrder) [[unlikely]]
        IndexOutOfRange(i);
    return static_cast<std::size_t>(i - 1);
}

// 1-based vector of MaxOrder entries.
template <class TValue>
struct TVectorOf {
    TValue e[MaxOrder] = {};
    TValue& operator[](int i) { return e[CheckedIndex(i)]; }
    const TValue& operator[](int i) const { return e[CheckedIndex(i)]; }
};
using TVector = TVectorOf<double>;

// 1-based MaxOrder x MaxOrder matrix, stored row after row: a(r, c).
template <class TValue>
struct TMatrixOf {
    TValue e[MaxOrder][MaxOrder] = {};
    TValue& operator()(int r, int c) { return e[CheckedIndex(r)][CheckedIndex(c)]; }
    const TValue& operator()(int r, int c) const { return e[CheckedIndex(r)][CheckedIndex(c)]; }
};
using TMatrix = TMatrixOf<double>;

// 1, 2, .., MaxOrder: every unknown in its own column.
constexpr TVectorOf<std::int32_t> Identity()
{
    TVectorOf<std::int32_t> v;
    for (int i = 0; i < MaxOrder; ++i)
        v.e[i] = i + 1;
    return v;
}

// Never cleared: a run overwrites a and b before reading them, but x[k] of a row
// with a zero diagonal entry keeps its value from an earlier run, and the
// residual of a row above reads it. The loop counters are locals of the
// operations that step them. TValue is what the run's arithmetic stores:
// binary64, or a t-digit decimal.
template <class TValue>
struct TSolverStateOf {
    std::int32_t n = 0;
    std::int32_t ZeroPivotCount = 0;
    std::int32_t VerdictCode = 0; // 1 compatible and indeterminate, 2 incompatible
    TMatrixOf<TValue> a;
    TVectorOf<TValue> b;
    // By the unknown's own index, whatever column it is in.
    TVectorOf<TValue> x;
    // The original index of the unknown in each column: i in column i, but
    // after complete pivoting exchanged columns.
    TVectorOf<std::int32_t> Unknown = Identity();
    TValue SwapTemp{};
    TValue Pivot{};
    TValue RowLead{};
    TValue Residual{};
};

// The state of every run in binary64 (the x87's and binary64's), and beside it
// that of runs in decimal digits. x lives in one of them, the one the last
// back substitution used; a run in another arithmetic takes it over as a
// reading would, its exact value rounded once. n, ZeroPivotCount and
// VerdictCode here are the last run's, in whichever arithmetic.
struct TSolverState : TSolverStateOf<double> {
    TSolverStateOf<TDecimal> decimal;
    // Which arithmetic the x of the state was last written in.
    TArithmeticChoice xArithmetic;
};

// The process-wide instance, all zero at start.
extern TSolverState SolverState;

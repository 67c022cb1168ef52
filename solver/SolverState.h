#pragma once
// The one record a whole run works on: the system as typed, the same system
// after reduction, and the solution. 1-based everywhere, as the user sees it.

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
struct TVector {
    double e[MaxOrder] = {};
    double& operator[](int i) { return e[CheckedIndex(i)]; }
    double operator[](int i) const { return e[CheckedIndex(i)]; }
};

// 1-based MaxOrder x MaxOrder matrix, stored row after row: a(r, c).
struct TMatrix {
    double e[MaxOrder][MaxOrder] = {};
    double& operator()(int r, int c) { return e[CheckedIndex(r)][CheckedIndex(c)]; }
    double operator()(int r, int c) const { return e[CheckedIndex(r)][CheckedIndex(c)]; }
};

// Never cleared: a run overwrites a and b before reading them, but x[k] of a row
// with a zero diagonal entry keeps its value from an earlier run, and the
// residual of a row above reads it. The loop counters are locals of the
// operations that step them.
struct TSolverState {
    std::int32_t n = 0;
    std::int32_t ZeroPivotCount = 0;
    std::int32_t VerdictCode = 0; // 1 compatible and indeterminate, 2 incompatible
    TMatrix a;
    TVector b;
    TVector x;
    double SwapTemp = 0;
    double Pivot = 0;
    double RowLead = 0;
    double Residual = 0;
};

// The process-wide instance, all zero at start.
extern TSolverState SolverState;

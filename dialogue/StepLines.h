#pragma once
// The lines of the step view: every exchange, zero pivot and row update of the
// elimination as EliminateForward reports it, in the run's number texts.
//
// For A = [[1, 2, 3], [4, 5, 6], [7, 8, 9]], b = [1, 2, 3] and sep ".":
//   Coluna 1
//   Troca das linhas 1 e 2
//   L1: 4  5  6 | 2
//   L2: 1  2  3 | 1
//   L2 = L2 - m * L1, m = 0.25
//   L2: 0  0.75  1.5 | 0.5
//   ...
//   Coluna 2
//   L3 = L3 - m * L2, m = 0.571428571428571
//   L3: 0  0  0 | 0
// A row line shows all n columns and b[i] as stored after the step; m is the
// extended quotient the update used, rounded to binary64 for its text.

#include "dialogue/Host.h"
#include "solver/EliminationObserver.h"

#include <string>
#include <string_view>

class TStepLines : public TEliminationObserver {
public:
    TStepLines(THost& host, std::string_view sep) : host_(host), sep_(sep) {}

    void ColumnBegun(const TSolverState& s, int k) override;
    void RowsExchanged(const TSolverState& s, int k, int r) override;
    void PivotZero(const TSolverState& s, int k, int r) override;
    void RowUpdated(const TSolverState& s, int k, int r, TExtended m) override;

    // The empty line after the last column, when there was one (order 2 and up).
    void Finish();

private:
    void AppendRow(const TSolverState& s, int i);

    THost& host_;
    std::string_view sep_;
    bool anyColumn_ = false;
    std::string line_;
};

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
// A row line shows all n columns (by position) and b[i] as stored after the
// step; m is the quotient the update used, as the arithmetic holds it (in x87
// extended, rounded to binary64 for its text). Scaled pivoting first shows
//   Fatores de escala: 3  6  9
// and complete pivoting, at each column exchange, before its row exchange,
//   Troca das colunas 1 e 3
//   Ordem das incógnitas: x[3] x[2] x[1]

#include "dialogue/Host.h"
#include "solver/Arithmetic.h"
#include "solver/EliminationObserver.h"

#include <string>
#include <string_view>

// "Ordem das incógnitas: x[3] x[1] x[2]": the unknown of each column 1..n.
std::string UnknownsOrderLine(const TVectorOf<std::int32_t>& unknown, int n);

template <class TArith>
class TStepLinesOf : public TEliminationObserverOf<TArith> {
public:
    using TState = typename TEliminationObserverOf<TArith>::TState;

    TStepLinesOf(THost& host, std::string_view sep, const TArith& arith = {}) : host_(host), sep_(sep), arith_(arith) {}

    void ScaleFactors(const TState& s, const TVectorOf<typename TArith::TValue>& scale) override;
    void ColumnBegun(const TState& s, int k) override;
    void ColumnsExchanged(const TState& s, int k, int q) override;
    void RowsExchanged(const TState& s, int k, int r) override;
    void PivotZero(const TState& s, int k, int r) override;
    void RowUpdated(const TState& s, int k, int r, typename TArith::TQuotient m) override;

    // The empty line after the last column, when there was one (order 2 and up).
    void Finish();

private:
    void AppendRow(const TState& s, int i);

    THost& host_;
    std::string_view sep_;
    TArith arith_;
    bool anyColumn_ = false;
    std::string line_;
};

using TStepLines = TStepLinesOf<TX87Arithmetic>;

#include "dialogue/StepLines.h"

#include "dialogue/NumberText.h"

// Each line is built in the one buffer, cleared and appended to (an assignment
// of a short literal draws a false -Wrestrict from GCC 12).

void TStepLines::ColumnBegun(const TSolverState&, int k)
{
    anyColumn_ = true;
    line_.clear();
    line_ += "Coluna ";
    AppendIntegerText(line_, k);
    host_.AppendLine(line_);
}

void TStepLines::AppendRow(const TSolverState& s, int i)
{
    line_.clear();
    line_ += "L";
    AppendIntegerText(line_, i);
    line_ += ": ";
    for (int c = 1; c <= s.n; ++c) {
        if (c > 1)
            line_ += "  ";
        AppendRealText(line_, s.a(i, c), sep_);
    }
    line_ += " | ";
    AppendRealText(line_, s.b[i], sep_);
    host_.AppendLine(line_);
}

void TStepLines::RowsExchanged(const TSolverState& s, int k, int r)
{
    line_.clear();
    line_ += "Troca das linhas ";
    AppendIntegerText(line_, k);
    line_ += " e ";
    AppendIntegerText(line_, r);
    host_.AppendLine(line_);
    AppendRow(s, k);
    AppendRow(s, r);
}

void TStepLines::PivotZero(const TSolverState&, int, int r)
{
    line_.clear();
    line_ += "Piv\u00f4 nulo: L";
    AppendIntegerText(line_, r);
    line_ += " sem altera\u00e7\u00e3o";
    host_.AppendLine(line_);
}

void TStepLines::RowUpdated(const TSolverState& s, int k, int r, TExtended m)
{
    line_.clear();
    line_ += "L";
    AppendIntegerText(line_, r);
    line_ += " = L";
    AppendIntegerText(line_, r);
    line_ += " - m * L";
    AppendIntegerText(line_, k);
    line_ += ", m = ";
    // |m| <= 1: a row is exchanged into the pivot position when it is larger,
    // so this rounding cannot overflow.
    AppendRealText(line_, StoreDouble(m), sep_);
    host_.AppendLine(line_);
    AppendRow(s, r);
}

void TStepLines::Finish()
{
    if (anyColumn_)
        host_.AppendLine("");
}

#include "dialogue/StepLines.h"

#include "dialogue/ArithmeticTexts.h"
#include "dialogue/NumberText.h"

// Each line is built in the one buffer, cleared and appended to (an assignment
// of a short literal draws a false -Wrestrict from GCC 12).

std::string UnknownsOrderLine(const TVectorOf<std::int32_t>& unknown, int n)
{
    std::string line = "Ordem das inc\u00f3gnitas:";
    for (int c = 1; c <= n; ++c) {
        line += " x[";
        AppendIntegerText(line, unknown[c]);
        line += ']';
    }
    return line;
}

template <class TArith>
void TStepLinesOf<TArith>::ScaleFactors(const TState& s, const TVectorOf<typename TArith::TValue>& scale)
{
    line_.clear();
    line_ += "Fatores de escala: ";
    for (int i = 1; i <= s.n; ++i) {
        if (i > 1)
            line_ += "  ";
        AppendValueText(arith_, line_, scale[i], sep_);
    }
    host_.AppendLine(line_);
}

template <class TArith>
void TStepLinesOf<TArith>::ColumnBegun(const TState&, int k)
{
    anyColumn_ = true;
    line_.clear();
    line_ += "Coluna ";
    AppendIntegerText(line_, k);
    host_.AppendLine(line_);
}

template <class TArith>
void TStepLinesOf<TArith>::AppendRow(const TState& s, int i)
{
    line_.clear();
    line_ += "L";
    AppendIntegerText(line_, i);
    line_ += ": ";
    for (int c = 1; c <= s.n; ++c) {
        if (c > 1)
            line_ += "  ";
        AppendValueText(arith_, line_, s.a(i, c), sep_);
    }
    line_ += " | ";
    AppendValueText(arith_, line_, s.b[i], sep_);
    host_.AppendLine(line_);
}

template <class TArith>
void TStepLinesOf<TArith>::ColumnsExchanged(const TState& s, int k, int q)
{
    line_.clear();
    line_ += "Troca das colunas ";
    AppendIntegerText(line_, k);
    line_ += " e ";
    AppendIntegerText(line_, q);
    host_.AppendLine(line_);
    host_.AppendLine(UnknownsOrderLine(s.Unknown, s.n));
}

template <class TArith>
void TStepLinesOf<TArith>::RowsExchanged(const TState& s, int k, int r)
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

template <class TArith>
void TStepLinesOf<TArith>::PivotZero(const TState&, int, int r)
{
    line_.clear();
    line_ += "Piv\u00f4 nulo: L";
    AppendIntegerText(line_, r);
    line_ += " sem altera\u00e7\u00e3o";
    host_.AppendLine(line_);
}

template <class TArith>
void TStepLinesOf<TArith>::RowUpdated(const TState& s, int k, int r, typename TArith::TQuotient m)
{
    line_.clear();
    line_ += "L";
    AppendIntegerText(line_, r);
    line_ += " = L";
    AppendIntegerText(line_, r);
    line_ += " - m * L";
    AppendIntegerText(line_, k);
    line_ += ", m = ";
    AppendQuotientText(arith_, line_, m, sep_);
    host_.AppendLine(line_);
    AppendRow(s, r);
}

template <class TArith>
void TStepLinesOf<TArith>::Finish()
{
    if (anyColumn_)
        host_.AppendLine("");
}

template class TStepLinesOf<TX87Arithmetic>;
template class TStepLinesOf<TBinary64Arithmetic>;
template class TStepLinesOf<TDecimalArithmetic>;

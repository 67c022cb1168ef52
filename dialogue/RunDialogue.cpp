#include "dialogue/RunDialogue.h"

#include "dialogue/ArithmeticTexts.h"
#include "dialogue/ExactComparison.h"
#include "dialogue/ExactText.h"
#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"
#include "dialogue/StepLines.h"
#include "solver/Extended.h"
#include "solver/Solver.h"

#include <utility>

namespace {

class THostTranscript : public TTranscript {
public:
    THostTranscript(THost& host, std::string_view sep) : host_(host), sep_(sep) {}
    void AppendLine(const std::string& line) override { host_.AppendLine(line); }
    std::string IntegerText(std::int32_t value) const override { return ::IntegerText(value); }
    std::string RealText(double value) const override { return ::RealText(value, sep_); }

private:
    THost& host_;
    std::string_view sep_;
};

// "a[i,j]" and "b[i]", written into a buffer that is reused from line to line.
void Entry(std::string& out, int i, int j)
{
    out += "a[";
    AppendIntegerText(out, i);
    out += ',';
    AppendIntegerText(out, j);
    out += ']';
}

void Entry(std::string& out, int i)
{
    out += "b[";
    AppendIntegerText(out, i);
    out += ']';
}

// What a run says of its choices, only where they are not the defaults.
void AppendChoiceLines(THost& host, const TRunOptions& options)
{
    const TArithmeticChoice& arithmetic = options.arithmetic;
    if (arithmetic.kind == TArithmeticKind::Binary64)
        host.AppendLine("Aritm\u00e9tica: binary64 em cada opera\u00e7\u00e3o.");
    else if (arithmetic.kind == TArithmeticKind::Decimal)
        host.AppendLine("Aritm\u00e9tica: " + IntegerText(arithmetic.digits) + " algarismos significativos, com " +
                        (arithmetic.chop ? "truncamento." : "arredondamento."));
    switch (options.pivoting) {
    case TPivoting::Pairs:
        break;
    case TPivoting::Partial:
        host.AppendLine("Pivoteamento: parcial.");
        break;
    case TPivoting::Scaled:
        host.AppendLine("Pivoteamento: parcial com escala.");
        break;
    case TPivoting::Complete:
        host.AppendLine("Pivoteamento: total.");
        break;
    case TPivoting::None:
        host.AppendLine("Pivoteamento: nenhum.");
        break;
    }
}

bool HoldsDecimals(const TArithmeticChoice& choice) { return choice.kind == TArithmeticKind::Decimal; }

// x as the last back substitution left it, taken into this run's arithmetic
// when it was another's: each entry's exact value rounded once.
template <class TArith>
void TakeOverX(TSolverState& s, const TArith& arith, const TArithmeticChoice& choice)
{
    if (HoldsDecimals(s.xArithmetic))
        for (int i = 1; i <= MaxOrder; ++i)
            s.x[i] = Rounded(arith, s.decimal.x[i]);
    s.xArithmetic = choice;
}

void TakeOverX(TSolverState& s, const TDecimalArithmetic& arith, const TArithmeticChoice& choice)
{
    const TArithmeticChoice held = s.xArithmetic;
    if (HoldsDecimals(held) && held.digits == choice.digits && held.chop == choice.chop)
        return;
    for (int i = 1; i <= MaxOrder; ++i)
        s.decimal.x[i] = HoldsDecimals(held) ? Rounded(arith, s.decimal.x[i]) : Rounded(arith, s.x[i]);
    s.xArithmetic = choice;
}

template <class TArith>
void Run(TSolverState& whole, TSolverStateOf<typename TArith::TValue>& s, const TArith& arith, std::int32_t n,
         THost& host, std::string_view sep, const TRunOptions& options)
{
    // The order and the outcome are also where a front end reads them, in
    // whichever arithmetic the run computes.
    whole.n = s.n = n;
    // "<name>= <value>" from a line that already holds the name.
    const auto echo = [&](std::string& line, const typename TArith::TValue& value) {
        line += "= ";
        AppendValueText(arith, line, value, sep);
    };

    // The echo is of the value as stored, not of the text typed. Each label is
    // built once, for the prompt and then for its echo.
    const std::string none, entryCaption = "a[i,j]", rightCaption = "b[i]";
    std::string line, answer;
    // The texts as typed, for the exact section: the stored values are not
    // what the user wrote.
    TTypedSystem typed{.n = n, .a = {}, .b = {}};
    const auto keep = [&](std::vector<TExactDecimal>& entries) {
        if (options.compareExact)
            entries.push_back(ExactDecimalFromText(answer, sep));
    };
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            line.clear();
            Entry(line, i, j);
            answer = host.Prompt(entryCaption, line, none);
            s.a(i, j) = ReadValue(arith, answer, sep);
            keep(typed.a);
            echo(line, s.a(i, j));
            host.AppendLine(line);
        }
    for (int i = 1; i <= n; ++i) {
        line.clear();
        Entry(line, i);
        answer = host.Prompt(rightCaption, line, none);
        s.b[i] = ReadValue(arith, answer, sep);
        keep(typed.b);
        echo(line, s.b[i]);
        host.AppendLine(line);
    }

    if (options.showSteps) {
        TStepLinesOf<TArith> steps(host, sep, arith);
        EliminateForward(s, arith, options.pivoting, &steps);
        steps.Finish();
    } else {
        EliminateForward(s, arith, options.pivoting);
    }

    const std::string rowEnd = "  ", empty;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            line.clear();
            Entry(line, i, j);
            echo(line, s.a(i, j));
            host.AppendLine(line);
        }
        host.AppendLine(rowEnd);
    }
    host.AppendLine(empty);
    for (int i = 1; i <= n; ++i) {
        line.clear();
        Entry(line, i);
        echo(line, s.b[i]);
        host.AppendLine(line);
    }
    if (options.pivoting == TPivoting::Complete)
        host.AppendLine(UnknownsOrderLine(s.Unknown, n));

    TakeOverX(whole, arith, options.arithmetic);
    BackSubstituteOnly(s, arith);
    whole.ZeroPivotCount = s.ZeroPivotCount;
    whole.VerdictCode = s.VerdictCode;
    THostTranscript transcript(host, sep);
    AppendClosingLines(n, s.ZeroPivotCount, s.VerdictCode, transcript, [&](int i) {
        line.clear();
        AppendValueText(arith, line, s.x[i], sep);
        return line;
    });

    if (options.compareExact) {
        TRunResult result;
        if (s.ZeroPivotCount != 0)
            result.kind = s.VerdictCode == 2 ? TExactKind::Incompatible : TExactKind::Indeterminate;
        else
            for (int i = 1; i <= n; ++i)
                result.x.push_back(ExactOf(s.x[i]));
        host.AppendExactComparison({std::move(result), std::move(typed), std::string(sep)});
    }
}

} // namespace

void RunDialogue(TSolverState& s, THost& host, std::string_view sep, const TRunOptions& options)
{
    const std::int32_t n = IntegerFromText(host.Prompt("Entre com a ordem da matriz A:", std::string(OrderLabel), ""));
    // Refused before anything is appended or stored, so no index ever leaves the state.
    if (n < 1 || n > MaxOrder)
        throw EInvalidOrder("Ordem inv\u00e1lida: " + IntegerText(n) + ". A ordem da matriz deve estar entre 1 e 50");
    AppendChoiceLines(host, options);
    host.AppendLine("A ordem da matriz A: \u00e9 " + IntegerText(n));

    const TArithmeticChoice& arithmetic = options.arithmetic;
    switch (arithmetic.kind) {
    case TArithmeticKind::X87:
        Run(s, s, TX87Arithmetic{}, n, host, sep, options);
        break;
    case TArithmeticKind::Binary64:
        Run(s, s, TBinary64Arithmetic{}, n, host, sep, options);
        break;
    case TArithmeticKind::Decimal:
        Run(s, s.decimal, TDecimalArithmetic{TDecimalFormat(arithmetic.digits, arithmetic.chop)}, n, host, sep,
            options);
        break;
    }
}

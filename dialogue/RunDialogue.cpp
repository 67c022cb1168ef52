#include "dialogue/RunDialogue.h"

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

// "<name>= <value>" from a line that already holds the name.
void Echo(std::string& line, double value, std::string_view sep)
{
    line += "= ";
    AppendRealText(line, value, sep);
}

} // namespace

void RunDialogue(TSolverState& s, THost& host, std::string_view sep, const TRunOptions& options)
{
    const std::string none;

    const std::int32_t n = IntegerFromText(host.Prompt("Entre com a ordem da matriz A:", std::string(OrderLabel), none));
    // Refused before anything is appended or stored, so no index ever leaves the state.
    if (n < 1 || n > MaxOrder)
        throw EInvalidOrder("Ordem inv\u00e1lida: " + IntegerText(n) + ". A ordem da matriz deve estar entre 1 e 50");
    s.n = n;
    host.AppendLine("A ordem da matriz A: \u00e9 " + IntegerText(n));

    // The echo is of the value as stored, not of the text typed. Each label is
    // built once, for the prompt and then for its echo.
    const std::string entryCaption = "a[i,j]", rightCaption = "b[i]";
    std::string line, answer;
    // The texts as typed, for the exact section: the stored binary64 values
    // are not what the user wrote.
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
            s.a(i, j) = StoreDouble(RealFromText(answer, sep));
            keep(typed.a);
            Echo(line, s.a(i, j), sep);
            host.AppendLine(line);
        }
    for (int i = 1; i <= n; ++i) {
        line.clear();
        Entry(line, i);
        answer = host.Prompt(rightCaption, line, none);
        s.b[i] = StoreDouble(RealFromText(answer, sep));
        keep(typed.b);
        Echo(line, s.b[i], sep);
        host.AppendLine(line);
    }

    if (options.showSteps) {
        TStepLines steps(host, sep);
        EliminateForward(s, &steps);
        steps.Finish();
    } else {
        EliminateForward(s);
    }

    const std::string rowEnd = "  ", empty;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            line.clear();
            Entry(line, i, j);
            Echo(line, s.a(i, j), sep);
            host.AppendLine(line);
        }
        host.AppendLine(rowEnd);
    }
    host.AppendLine(empty);
    for (int i = 1; i <= n; ++i) {
        line.clear();
        Entry(line, i);
        Echo(line, s.b[i], sep);
        host.AppendLine(line);
    }

    THostTranscript transcript(host, sep);
    BackSubstitute(s, transcript);

    if (options.compareExact)
        host.AppendExactComparison({RunResultOf(s), std::move(typed), std::string(sep)});
}

#include "dialogue/RunDialogue.h"

#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"
#include "solver/Extended.h"
#include "solver/Solver.h"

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

std::string Entry(int i, int j) { return "a[" + IntegerText(i) + "," + IntegerText(j) + "]"; }
std::string Entry(int i) { return "b[" + IntegerText(i) + "]"; }

} // namespace

void RunDialogue(TSolverState& s, THost& host, std::string_view sep)
{
    const std::string none;

    const std::int32_t n = IntegerFromText(host.Prompt("Entre com a ordem da matriz A:", "Ordem", none));
    // Refused before anything is appended or stored, so no index ever leaves the state.
    if (n < 1 || n > MaxOrder)
        throw EInvalidOrder("Ordem inv\u00e1lida: " + IntegerText(n) + ". A ordem da matriz deve estar entre 1 e 50");
    s.n = n;
    host.AppendLine("A ordem da matriz A: \u00e9 " + IntegerText(n));

    // The echo is of the value as stored, not of the text typed.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            s.a(i, j) = StoreDouble(RealFromText(host.Prompt("a[i,j]", Entry(i, j), none), sep));
            host.AppendLine(Entry(i, j) + "= " + RealText(s.a(i, j), sep));
        }
    for (int i = 1; i <= n; ++i) {
        s.b[i] = StoreDouble(RealFromText(host.Prompt("b[i]", Entry(i), none), sep));
        host.AppendLine(Entry(i) + "= " + RealText(s.b[i], sep));
    }

    EliminateForward(s);

    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            host.AppendLine(Entry(i, j) + "= " + RealText(s.a(i, j), sep));
        host.AppendLine("  ");
    }
    host.AppendLine("");
    for (int i = 1; i <= n; ++i)
        host.AppendLine(Entry(i) + "= " + RealText(s.b[i], sep));

    THostTranscript transcript(host, sep);
    BackSubstitute(s, transcript);
}

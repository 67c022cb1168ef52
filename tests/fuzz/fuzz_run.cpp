// Whole runs fed from bytes, one answer a line, through RunDialogue with a
// scripted host: no crash, no index outside the state (the state's own checks
// and AddressSanitizer watch that), and every run ends either with its closing
// lines, the line count they imply, or exactly one of the run's errors. Each
// input runs three times, without the views and with each of them, and what
// holds between those transcripts is checked (ViewsProperty.h); and a fourth
// time in another arithmetic with another pivoting strategy (the input's first
// byte picks them), which refuses the same texts and ends with as many lines.

#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"
#include "OtherChoices.h"
#include "ViewsProperty.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

class TByteHost : public THost {
public:
    explicit TByteHost(std::string_view input) : input_(input) {}

    bool Exhausted() const { return input_.empty(); }

    std::string Prompt(const std::string&, const std::string&, const std::string& defaultText) override
    {
        if (input_.empty())
            return defaultText; // "Cancel"
        const std::size_t end = input_.find('\n');
        std::string answer(input_.substr(0, end));
        input_.remove_prefix(end == std::string_view::npos ? input_.size() : end + 1);
        return answer;
    }
    void AppendLine(const std::string& line) override { lines.push_back(line); }
    void AppendExactComparison(TExactComparison comparison) override { this->comparison = std::move(comparison); }

    std::vector<std::string> lines;
    std::optional<TExactComparison> comparison;

private:
    std::string_view input_;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// One run through host; which error ended it (0 for none).
int RunOnce(TSolverState& s, TByteHost& host, const char* sep, const TRunOptions& options)
{
    try {
        RunDialogue(s, host, sep, options);
    } catch (const EConvertError&) {
        return 1;
    } catch (const EInvalidOrder&) {
        return 2;
    } catch (const EOverflow&) {
        return 3;
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool controlWordSet = (SetExtendedControlWord(), true);
    (void)controlWordSet;
    static TSolverState stepsState, exactState, otherState;
    SolverState = stepsState = exactState = otherState = TSolverState{};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TByteHost host(input), steps(input), exact(input), other(input);
    const char* sep = size > 0 && data[0] % 2 ? "," : ".";
    const TRunOptions otherOptions = OtherChoices(size > 0 ? data[0] : 0);
    // Until the other arithmetic overflows where the program's does not.
    bool otherInStep = true;
    while (!host.Exhausted()) {
        const std::size_t before = host.lines.size(), stepsBefore = steps.lines.size();
        const int error = RunOnce(SolverState, host, sep, {});
        if (otherInStep) {
            const std::size_t otherBefore = other.lines.size();
            const int otherError = RunOnce(otherState, other, sep, otherOptions);
            // The same texts are refused, and the same orders; only an
            // overflow can come elsewhere (the other run then stops before
            // or after the same answer), or not at all.
            Check(otherError == error || otherError == 3 || error == 3);
            if (otherError == 0 && error == 0) {
                const std::size_t n = static_cast<std::size_t>(otherState.n);
                const std::size_t said = (otherOptions.arithmetic.kind != TArithmeticKind::X87) +
                                         (otherOptions.pivoting != TPivoting::Pairs);
                const std::size_t order = otherOptions.pivoting == TPivoting::Complete;
                const std::size_t appended = other.lines.size() - otherBefore - said - order;
                Check(other.lines.back().starts_with("x[") ? appended == 2 * n * n + 4 * n + 3
                                                           : appended == 2 * n * n + 3 * n + 3);
            }
            otherInStep = otherError == error;
        }
        Check(RunOnce(stepsState, steps, sep, {.showSteps = true}) == error);
        Check(RunOnce(exactState, exact, sep, {.compareExact = true}) == error);
        Check(exact.lines == host.lines && exact.comparison.has_value() == (error == 0));
        const std::vector<std::string> plain(host.lines.begin() + static_cast<std::ptrdiff_t>(before), host.lines.end());
        if (error != 2)
            views::CheckStepView(plain,
                                 std::vector<std::string>(steps.lines.begin() + static_cast<std::ptrdiff_t>(stepsBefore),
                                                          steps.lines.end()),
                                 SolverState.n);
        if (error == 2)
            Check(host.lines.size() == before);
        if (error != 0)
            return 0;
        views::CheckExactSection(plain, *exact.comparison, SolverState.n);
        exact.comparison.reset();

        const std::size_t n = static_cast<std::size_t>(SolverState.n);
        const std::size_t appended = host.lines.size() - before;
        const std::string& last = host.lines.back();
        if (last.starts_with("x["))
            Check(appended == 2 * n * n + 4 * n + 3);
        else
            Check(appended == 2 * n * n + 3 * n + 3 &&
                  (last == "Sistema incompativel." || last == "Sistema compativel e indeterminado. "));
    }
    return 0;
}

// The paste rule on arbitrary bytes: byte 0 picks the prompt and the separator,
// the rest is "paste\0before\0after". No crash and no hang; a paste without a
// line break or tab gives no answers; the answers hold the paste's cells, each
// once (apart from the order an [A | b] block adds, the empty cells of its
// order row, and the box's text around the first); and a whole run through the
// pasting host is the run of the same answers typed one a prompt.

#include "dialogue/NumberText.h"
#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "frontend/PastingHost.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"
#include "OtherChoices.h"
#include "ViewsProperty.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

using TTexts = std::vector<std::string>;

// The cells as a plain split sees them: at tabs and line breaks when there is
// a tab, else at blanks and line breaks; blank ones left out.
TTexts CellsOf(std::string_view pasted)
{
    const bool tabs = pasted.find('\t') != std::string_view::npos;
    const std::string_view cuts = tabs ? "\t\r\n" : " \r\n";
    TTexts cells;
    for (std::size_t start = 0; start <= pasted.size();) {
        const std::size_t end = std::min(pasted.find_first_of(cuts, start), pasted.size());
        const std::string_view cell = pasted.substr(start, end - start);
        if (cell.find_first_not_of(' ') != std::string_view::npos)
            cells.emplace_back(cell);
        start = end + 1;
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The answers' non-empty texts, the first stripped of the box's text.
TTexts Answered(TTexts answers, const std::string& before, const std::string& after)
{
    if (!answers.empty()) {
        std::string& first = answers.front();
        Check(first.size() >= before.size() + after.size() && first.starts_with(before) && first.ends_with(after));
        first = first.substr(before.size(), first.size() - before.size() - after.size());
    }
    std::erase(answers, std::string());
    std::sort(answers.begin(), answers.end());
    return answers;
}

void CheckCells(const TTexts& answers, std::string_view pasted, const std::string& before, const std::string& after,
                const TPasteSite& site)
{
    const TTexts cells = CellsOf(pasted), answered = Answered(answers, before, after);
    if (answered == cells)
        return;
    // Else one more: the order of an [A | b] block at the order prompt, n >= 2.
    Check(site.kind == TPasteSite::TKind::Order && answered.size() == cells.size() + 1);
    TTexts added;
    std::set_difference(answered.begin(), answered.end(), cells.begin(), cells.end(), std::back_inserter(added));
    Check(added.size() == 1);
    const std::optional<std::int32_t> n = OrderNamed(added[0]);
    Check(n && *n >= 2 && IntegerText(*n) == added[0]);
}

struct TRun {
    std::vector<std::string> lines;
    std::string report;
    bool operator==(const TRun&) const = default;
};

TRun Run(THost& host, std::vector<std::string>& lines, const char* sep, const TRunOptions& options = {})
{
    SolverState = TSolverState{};
    try {
        RunDialogue(SolverState, host, sep, options);
        return {lines, ""};
    } catch (const std::exception& e) {
        return {lines, ErrorMessage(e)};
    }
}

// Types order (when given) at the order prompt, then pastes at the next shown
// prompt; every prompt after that is cancelled. typed records the answers as
// they went in.
class TPasteOnceHost : public TPastingHost {
public:
    TPasteOnceHost(std::optional<std::string> order, std::string_view pasted, std::string before, std::string after)
        : order_(std::move(order)), pasted_(pasted), before_(std::move(before)), after_(std::move(after))
    {
    }
    void AppendLine(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;
    TTexts typed;
    std::optional<TTexts> answers; // what the paste gave
    TPasteSite site;

protected:
    TPromptResult ShowPrompt(const std::string&, const std::string&, const std::string& defaultText,
                             const TPasteSite& at) override
    {
        if (order_) {
            typed.push_back(*std::exchange(order_, std::nullopt));
            return {typed.back(), {}};
        }
        if (done_)
            return {defaultText, {}};
        done_ = true;
        site = at;
        answers = PasteAnswers(pasted_, before_, after_, at);
        TPromptResult result;
        if (answers && !answers->empty())
            result = PastedResult(*answers);
        else // the box's own paste, or a white-space one that leaves the box as it was
            result.answer = before_ + (answers ? "" : std::string(pasted_)) + after_;
        typed.push_back(result.answer);
        typed.insert(typed.end(), result.more.begin(), result.more.end());
        return result;
    }

private:
    std::optional<std::string> order_;
    std::string_view pasted_;
    std::string before_, after_;
    bool done_ = false;
};

class TTypedHost : public THost {
public:
    explicit TTypedHost(const TTexts& answers) : answers_(answers) {}
    std::string Prompt(const std::string&, const std::string&, const std::string& defaultText) override
    {
        return next_ < answers_.size() ? answers_[next_++] : defaultText;
    }
    void AppendLine(const std::string& line) override { lines.push_back(line); }
    void AppendExactComparison(TExactComparison c) override { comparison = std::move(c); }

    std::vector<std::string> lines;
    std::optional<TExactComparison> comparison;

private:
    const TTexts& answers_;
    std::size_t next_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool controlWordSet = (SetExtendedControlWord(), true);
    (void)controlWordSet;
    if (size == 0)
        return 0;
    // Byte 0: the separator, and where the paste is made (the order prompt, or
    // a[1,1] of an order from 1 to 50).
    const char* sep = data[0] & 1 ? "," : ".";
    const int at = (data[0] >> 1) % 51;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string_view parts[3];
    for (std::string_view& part : parts) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        part = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const std::string_view pasted = parts[0];
    const std::string before(parts[1]), after(parts[2]);

    TPasteOnceHost host(at == 0 ? std::nullopt : std::optional<std::string>(IntegerText(at)), pasted, before, after);
    const TRun pastedRun = Run(host, host.lines, sep);
    Check(host.answers.has_value() == (pasted.find_first_of("\r\n\t") != std::string_view::npos));
    if (host.answers)
        CheckCells(*host.answers, pasted, before, after, host.site);

    TTypedHost typed(host.typed);
    Check(Run(typed, typed.lines, sep) == pastedRun);

    // The same answers with each view: the pasted run's transcript and the view.
    TTypedHost steps(host.typed), exact(host.typed);
    const TRun stepsRun = Run(steps, steps.lines, sep, {.showSteps = true});
    const int n = SolverState.n;
    const TRun exactRun = Run(exact, exact.lines, sep, {.compareExact = true});
    Check(stepsRun.report == pastedRun.report && exactRun == pastedRun);
    Check(exact.comparison.has_value() == pastedRun.report.empty());
    if (!pastedRun.lines.empty())
        views::CheckStepView(pastedRun.lines, stepsRun.lines, n);
    if (exact.comparison)
        views::CheckExactSection(pastedRun.lines, *exact.comparison, n);

    // In another arithmetic with another strategy, the paste still answers
    // as the same values typed one by one.
    const TRunOptions other = OtherChoices(data[0]);
    TPasteOnceHost otherPaste(at == 0 ? std::nullopt : std::optional<std::string>(IntegerText(at)), pasted, before,
                              after);
    const TRun otherRun = Run(otherPaste, otherPaste.lines, sep, other);
    TTypedHost otherTyped(otherPaste.typed);
    Check(Run(otherTyped, otherTyped.lines, sep, other) == otherRun);
    return 0;
}

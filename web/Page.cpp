// The page's program. How a run flows: a click on "Executar" calls
// Button2Click (page.js, through ccall, awaiting it); RunDialogue prompts for
// the order and every entry through the page's modal dialog, each prompt
// awaited while the rest of the page is inert; each value is stored into the
// one TSolverState, which lives as long as the page, and echoed into Memo1;
// the reduced system and the solution or a verdict follow, and those closing
// lines are read out as well. An error ends the run here with the error
// report; the lines and the state stay. With "Comparar com a aritmética
// exata" on, the exact comparison follows, worked out in slices with the
// browser's turn between them, and read out when its lines come. "Limpar" is
// the script's alone: it empties the pane (and drops a comparison under way).
// The pane menu's views and the choice of "Opções da eliminação..." come with
// the click as they stand when the run starts (PageRunOptions).
// A file chosen or dropped (OpenSystemFile) starts the same run with the
// answers its text gives preloaded, or shows why it is refused; saving the
// transcript is the script's alone.

#include "dialogue/ExactComparison.h"
#include "dialogue/NumberText.h"
#include "dialogue/RunOptions.h"
#include "frontend/ApplicationTitle.h"
#include "frontend/ErrorReport.h"
#include "frontend/PastingHost.h"
#include "frontend/SystemFile.h"
#include "frontend/WindowRun.h"
#include "solver/EliminationChoices.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"
#include "web/PageCalls.h"
#include "web/PromptDialog.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The run's host: prompts over the page, lines into Memo1.
class TPageHost : public TBatchingHost {
public:
    explicit TPageHost(const std::string& sep) : sep_(sep) {}

protected:
    void HandLines(const std::vector<std::string>& lines) override { AppendPaneLines(lines); }

    TPromptResult Ask(const std::string& caption, const std::string& label, const std::string& defaultText,
                      const TPasteSite& site) override
    {
        return InputQuery(caption, label, defaultText, site, sep_);
    }

private:
    const std::string& sep_;
};

// A run that ended has its closing lines at the pane's end: the x lines of a
// solution, or the one verdict line.
void AnnounceClosingLines(const TSolverState& s)
{
    const int closing = s.ZeroPivotCount == 0 ? s.n : 1;
    if (closing >= 1)
        AnnounceLastLines(closing);
}

// The browser has its turn at the first step, so that the run's lines show
// before the work starts, and then every SliceMilliseconds: long enough that
// the turns cost little, short enough that the page answers at once. The
// section is dropped when the user empties the pane or starts another run
// meanwhile.
constexpr double SliceMilliseconds = 40;

void AppendExactComparison(const TExactComparison& comparison)
{
    bool first = true;
    double sliceStart = 0;
    const std::optional<std::vector<std::string>> lines = ExactComparisonLines(comparison, [&] {
        if (!first && emscripten_get_now() - sliceStart < SliceMilliseconds)
            return true;
        first = false;
        const bool wanted = GiveThePageItsTurn();
        sliceStart = emscripten_get_now();
        return wanted;
    });
    if (!lines)
        return;
    AppendPaneLines(*lines);
    // Read out as the closing lines are, without the empty line before them.
    AnnounceLastLines(static_cast<int>(lines->size()) - 1);
}

void ShowError(const std::string& text) { ShowMessage(TMessageKind::Error, ApplicationTitle(), text); }

// A run as "Executar" starts it, its first prompts answered by answers (a
// file's) without being shown.
void Run(std::vector<std::string> answers, const TRunOptions& options)
{
    // The separator as it is now: the user may have changed the languages
    // since the last run.
    const std::string sep = DecimalSeparatorOf(LocaleDecimalPoint());
    TPageHost host(sep);
    host.Preload(std::move(answers));
    RunReportingErrors(
        [&] {
            bool announced = false;
            RunInWindow(SolverState, host, sep, [&](std::size_t unused) {
                // Read out before the notice takes the focus.
                AnnounceClosingLines(SolverState);
                announced = true;
                ShowMessage(TMessageKind::Information, ApplicationTitle(), UnusedPasteNoticeText(unused));
            }, options);
            if (!announced)
                AnnounceClosingLines(SolverState);
            if (const std::optional<TExactComparison> comparison = host.TakeExactComparison())
                AppendExactComparison(*comparison);
        },
        ShowError);
}

// The run's options as the script sends them when a run starts: the pane
// menu's "Mostrar as etapas" and "Comparar com a aritmética exata" as 0 or 1,
// and the choice of "Opções da eliminação...": arithmetic and pivoting as
// indices into TArithmeticKind and TPivoting, t, chop as 0 or 1. A value the
// dialog never gives (t outside MinDecimalDigits..MaxDecimalDigits, say)
// leaves that field at its default.
TRunOptions PageRunOptions(int showSteps, int compareExact, int arithmetic, int digits, int chop, int pivoting)
{
    TRunOptions options{.showSteps = showSteps != 0, .compareExact = compareExact != 0};
    if (arithmetic >= 0 && arithmetic <= static_cast<int>(TArithmeticKind::Decimal))
        options.arithmetic.kind = static_cast<TArithmeticKind>(arithmetic);
    if (digits >= MinDecimalDigits && digits <= MaxDecimalDigits)
        options.arithmetic.digits = digits;
    options.arithmetic.chop = chop != 0;
    if (pivoting >= 0 && pivoting <= static_cast<int>(TPivoting::None))
        options.pivoting = static_cast<TPivoting>(pivoting);
    return options;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void Button2Click(int showSteps, int compareExact, int arithmetic, int digits, int chop,
                                                  int pivoting)
{
    Run({}, PageRunOptions(showSteps, compareExact, arithmetic, digits, chop, pivoting));
}

// A file the user chose or dropped, fileName its name: starts the run its
// text answers (its bytes are the script's, TakeOpenedFile), or shows its
// refusal; the options as Button2Click takes them.
extern "C" EMSCRIPTEN_KEEPALIVE void OpenSystemFile(const char* fileName, int showSteps, int compareExact,
                                                    int arithmetic, int digits, int chop, int pivoting)
{
    TOpenedSystem opened;
    RunReportingErrors(
        [&] { opened = SystemFromFile(TakeOpenedFile(), fileName, DecimalSeparatorOf(LocaleDecimalPoint())); },
        [&](const std::string& text) { opened.refusal = text; });
    if (!opened.refusal.empty())
        return ShowError(opened.refusal);
    Run(std::move(opened.answers), PageRunOptions(showSteps, compareExact, arithmetic, digits, chop, pivoting));
}

// A file the browser could not read, reason its words.
extern "C" EMSCRIPTEN_KEEPALIVE void ReportUnreadableFile(const char* fileName, const char* reason)
{
    ShowError(UnreadableFileText(fileName, reason));
}

// The most bytes a file may have; the script reads one more, so that a larger
// file is refused as too large without being read whole.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t SystemFileLimit() { return MaxSystemFileBytes; }

int main()
{
    SetExtendedControlWord();
    SetApplicationTitle(TitleFromFileName(PageFileName()));
    return 0;
}

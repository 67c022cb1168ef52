// The page's program. How a run flows: a click on "Executar" calls
// Button2Click (page.js, through ccall, awaiting it); RunDialogue prompts for
// the order and every entry through the page's modal dialog, each prompt
// awaited while the rest of the page is inert; each value is stored into the
// one TSolverState, which lives as long as the page, and echoed into Memo1;
// the reduced system and the solution or a verdict follow, and those closing
// lines are read out as well. An error ends the run here with the error
// report; the lines and the state stay. "Limpar" is the script's alone: it
// empties the pane.

#include "dialogue/NumberText.h"
#include "frontend/ApplicationTitle.h"
#include "frontend/ErrorReport.h"
#include "frontend/PastingHost.h"
#include "frontend/WindowRun.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"
#include "web/PageCalls.h"
#include "web/PromptDialog.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <exception>
#include <string>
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

} // namespace

// showSteps: the pane menu's "Mostrar as etapas", as the run starts.
extern "C" EMSCRIPTEN_KEEPALIVE void Button2Click(int showSteps)
{
    // The separator as it is now: the user may have changed the languages
    // since the last run.
    const std::string sep = DecimalSeparatorOf(LocaleDecimalPoint());
    TPageHost host(sep);
    RunReportingErrors(
        [&] {
            bool announced = false;
            RunInWindow(SolverState, host, sep, [&](std::size_t unused) {
                // Read out before the notice takes the focus.
                AnnounceClosingLines(SolverState);
                announced = true;
                ShowMessage(TMessageKind::Information, ApplicationTitle(), UnusedPasteNoticeText(unused));
            }, {.showSteps = showSteps != 0});
            if (!announced)
                AnnounceClosingLines(SolverState);
        },
        [](const std::string& text) { ShowMessage(TMessageKind::Error, ApplicationTitle(), text); });
}

int main()
{
    SetExtendedControlWord();
    SetApplicationTitle(TitleFromFileName(PageFileName()));
    return 0;
}

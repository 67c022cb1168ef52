#include "frontend/WindowRun.h"

#include "dialogue/RunDialogue.h"

void TBatchingHost::Flush()
{
    if (pending_.empty())
        return;
    HandLines(pending_);
    pending_.clear();
}

TPromptResult TBatchingHost::ShowPrompt(const std::string& caption, const std::string& label,
                                        const std::string& defaultText, const TPasteSite& site)
{
    Flush();
    return Ask(caption, label, defaultText, site);
}

void RunInWindow(TSolverState& s, TBatchingHost& host, std::string_view sep,
                 const std::function<void(const std::string&)>& notice, const TRunOptions& options,
                 const std::function<void(TExactComparison)>& compare)
{
    try {
        RunDialogue(s, host, sep, options);
    } catch (...) {
        host.Flush();
        host.TakeExactComparison();
        throw;
    }
    host.Flush();
    if (compare)
        if (std::optional<TExactComparison> comparison = host.TakeExactComparison())
            compare(std::move(*comparison));
    if (host.Unused() > 0)
        notice(UnusedValuesNoticeText(host.Unused(), host.UnusedFrom()));
}

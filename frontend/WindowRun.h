#pragma once
// A click of "Executar" in a window: one run through a host that holds the
// run's lines and hands them to the pane in batches.

#include "dialogue/RunOptions.h"
#include "frontend/PastingHost.h"
#include "solver/SolverState.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The lines go to the pane together (HandLines), before each prompt and when
// the run ends or fails, so that a stretch of lines without a prompt between
// them (the reduced system, the solution) is laid out once rather than line by
// line. Nothing can see the pane in between: the run holds the only thread
// until it prompts or ends.
class TBatchingHost : public TPastingHost {
public:
    void AppendLine(const std::string& line) final { pending_.push_back(line); }
    // Held for the window, which works it out without holding up its user
    // (TBackgroundComparison, or in slices on the page).
    void AppendExactComparison(TExactComparison comparison) final { comparison_ = std::move(comparison); }
    // Hands the held lines to the pane, if there are any.
    void Flush();
    // The exact comparison the run asked for, once it has ended; nothing when
    // it did not ask or ended with an error.
    std::optional<TExactComparison> TakeExactComparison() { return std::exchange(comparison_, std::nullopt); }

protected:
    virtual void HandLines(const std::vector<std::string>& lines) = 0;
    // Shows the modal prompt, as ShowPrompt says, once the lines before it are in the pane.
    virtual TPromptResult Ask(const std::string& caption, const std::string& label, const std::string& defaultText,
                              const TPasteSite& site) = 0;

private:
    TPromptResult ShowPrompt(const std::string& caption, const std::string& label, const std::string& defaultText,
                             const TPasteSite& site) final;

    std::vector<std::string> pending_;
    std::optional<TExactComparison> comparison_;
};

// RunDialogue through host; its lines are in the pane before an error leaves
// the run (so that they show before its report) and when the run ends; then
// notice(text) when pasted values or a file's were left over, text
// UnusedValuesNoticeText's. After an error they are
// dropped without a notice. options: the views the user asked for (RunDialogue).
// compare, when given, takes the exact comparison a run that ended asked for,
// before the notice, whose box would hold it up; without it the comparison
// stays in the host (TakeExactComparison).
void RunInWindow(TSolverState& s, TBatchingHost& host, std::string_view sep,
                 const std::function<void(const std::string&)>& notice, const TRunOptions& options = {},
                 const std::function<void(TExactComparison)>& compare = {});

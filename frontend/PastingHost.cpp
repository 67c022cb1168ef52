#include "frontend/PastingHost.h"

#include "dialogue/NumberText.h"
#include "dialogue/RunDialogue.h"

#include <iterator>

TPromptResult PastedResult(std::vector<std::string> answers)
{
    TPromptResult result{std::move(answers.front()), {}};
    result.more.assign(std::make_move_iterator(answers.begin() + 1), std::make_move_iterator(answers.end()));
    return result;
}

std::string TPastingHost::Prompt(const std::string& caption, const std::string& label, const std::string& defaultText)
{
    std::string answer;
    if (!pasted_.empty()) {
        answer = std::move(pasted_.front());
        pasted_.pop_front();
    } else {
        TPromptResult shown = ShowPrompt(caption, label, defaultText, SiteOf(label));
        answer = std::move(shown.answer);
        pasted_.assign(std::make_move_iterator(shown.more.begin()), std::make_move_iterator(shown.more.end()));
        from_ = TValuesFrom::Paste;
    }
    // A text the order prompt rejects ends the run before a[1,1] is asked.
    if (label == OrderLabel)
        order_ = OrderNamed(answer);
    return answer;
}

TPasteSite TPastingHost::SiteOf(const std::string& label) const
{
    if (label == OrderLabel)
        return {TPasteSite::TKind::Order, 0};
    if (label == FirstEntryLabel && order_)
        return {TPasteSite::TKind::FirstEntry, *order_};
    return {};
}

std::string UnusedValuesNoticeText(std::size_t unused, TValuesFrom from)
{
    const bool file = from == TValuesFrom::File;
    if (unused == 1)
        return file ? "1 valor do arquivo n\u00e3o foi usado." : "1 valor colado n\u00e3o foi usado.";
    return IntegerText(static_cast<std::int32_t>(unused)) +
           (file ? " valores do arquivo n\u00e3o foram usados." : " valores colados n\u00e3o foram usados.");
}

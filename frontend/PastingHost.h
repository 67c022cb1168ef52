#pragma once
// The host every front end's run goes through: it shows the prompts, and the
// values a multi-value paste left over answer the prompts after it, which are
// then not shown, as if typed and confirmed.

#include "dialogue/Host.h"
#include "frontend/PasteRule.h"

#include <cstddef>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// What a shown prompt gives: the answer, and the values of a multi-value paste
// after the one that answered it (empty when it was typed).
struct TPromptResult {
    std::string answer;
    std::vector<std::string> more;
};

// The result of a multi-value paste's answers (at least one): the first
// answers the prompt, the rest go to the prompts after it.
TPromptResult PastedResult(std::vector<std::string> answers);

// Where the values given ahead of their prompts came from.
enum class TValuesFrom { Paste, File };

class TPastingHost : public THost {
public:
    std::string Prompt(const std::string& caption, const std::string& label, const std::string& defaultText) final;

    // Pasted values no prompt has taken, and where they came from. A front
    // end tells the user of them when a run ends normally
    // (UnusedValuesNoticeText); after an error they are dropped without a word.
    std::size_t Unused() const { return pasted_.size(); }
    TValuesFrom UnusedFrom() const { return from_; }

    // A run that starts from a file's answers, as if pasted at the order
    // prompt: the prompts they answer are not shown.
    void Preload(std::vector<std::string> answers)
    {
        pasted_.assign(std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
        from_ = TValuesFrom::File;
    }

protected:
    // Shows the modal prompt. A multi-value paste in its box closes it with
    // the first of PasteAnswers(..., site) as the answer and the rest in more.
    virtual TPromptResult ShowPrompt(const std::string& caption, const std::string& label,
                                     const std::string& defaultText, const TPasteSite& site) = 0;

private:
    TPasteSite SiteOf(const std::string& label) const;

    std::deque<std::string> pasted_;
    TValuesFrom from_ = TValuesFrom::Paste;
    std::optional<std::int32_t> order_; // the run's order once its prompt is answered
};

// The notice of values left over: "1 valor colado não foi usado.",
// "3 valores colados não foram usados."; from a file "1 valor do arquivo não
// foi usado.", "3 valores do arquivo não foram usados.".
std::string UnusedValuesNoticeText(std::size_t unused, TValuesFrom from);

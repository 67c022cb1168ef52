// Whole runs through the host every front end shares: pastes answer the
// prompts after them, read by the block's shape where it is made.

#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "frontend/PastingHost.h"
#include "ScriptedHost.h"
#include "solver/Extended.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A step of the user at a shown prompt: typed text, or a paste into a box
// holding before and after on either side of the caret.
struct TStep {
    std::string typed;
    // Left empty for a typed step; ShowPrompt tells the two kinds of step apart by this alone, so
    // a paste of "" would still count as a paste.
    std::optional<std::string> pasted;
    std::string before, after;
};
TStep Typed(std::string text) { return {std::move(text), std::nullopt, "", ""}; }
TStep Pasted(std::string text, std::string before = "") { return {"", std::move(text), std::move(before), ""}; }

// What one shown prompt looked like: its label and the two fields of its site. The defaulted
// comparison lets whole lists of prompts be checked with EXPECT_EQ.
struct TShown {
    std::string label;
    TPasteSite::TKind kind;
    std::int32_t n;
    bool operator==(const TShown&) const = default;
};

class TStepHost : public TPastingHost {
public:
    explicit TStepHost(std::vector<TStep> steps) : steps_(std::move(steps)) {}
    void AppendLine(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;
    std::vector<TShown> shown;

protected:
    TPromptResult ShowPrompt(const std::string&, const std::string& label, const std::string& defaultText,
                             const TPasteSite& site) override
    {
        // Recorded before the steps are looked up, so a prompt reached after the last step still
        // appears in shown. PastedOrderGivesTheSiteOfA11 needs this: it has one step and expects
        // two prompts.
        shown.push_back({label, site.kind, site.n});
        if (next_ >= steps_.size())
            return {defaultText, {}};
        const TStep& step = steps_[next_++];
        if (!step.pasted)
            return {step.typed, {}};
        // PasteAnswers gives no value for text with neither a line break nor a tab, and value()
        // would then throw inside the run, where Run would report it as the run's own error. Every
        // pasted step therefore needs one of the two, hence "5\n" rather than "5".
        return PastedResult(PasteAnswers(*step.pasted, step.before, step.after, site).value());
    }

private:
    std::vector<TStep> steps_;
    std::size_t next_ = 0;
};

class PastingHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExtendedControlWord();
        // SolverState outlives a single run, so each test starts from a fresh one; a test that
        // makes several runs resets it again between them.
        SolverState = TSolverState{};
    }

    // The lines and the error report's text ("" for none) of one run.
    template <class THostType>
    std::pair<std::vector<std::string>, std::string> Run(THostType& host)
    {
        // Both kinds of host expose lines, which is all this needs from them besides being a host.
        // Lines written before a failure are returned with the report, so callers can compare how
        // far two failing runs got.
        try {
            RunDialogue(SolverState, host, ",");
            return {host.lines, ""};
        } catch (const std::exception& e) {
            return {host.lines, ErrorReportText(ErrorMessage(e))};
        }
    }

    // The same run typed one answer a prompt, on a fresh state.
    std::pair<std::vector<std::string>, std::string> Typing(std::vector<std::optional<std::string>> answers)
    {
        SolverState = TSolverState{};
        TScriptedHost host(std::move(answers));
        return Run(host);
    }
};

// The order, then the matrix row by row, then the right-hand side. Augmented3 holds the same
// numbers with each right-hand value at the end of its row: its 4 is the fourth cell but the
// eleventh answer here.
const std::vector<std::optional<std::string>> Example3 = {"3",  "1", "0,5", "-0,5", "-3", "-1", "2",
                                                          "-2", "1", "2",   "4",    "-11", "-3"};
const std::string Augmented3 = "1\t0,5\t-0,5\t4\n-3\t-1\t2\t-11\n-2\t1\t2\t-3\n";

TEST_F(PastingHostTest, AugmentedBlockGivesTheTypedRun)
{
    struct {
        const char* name;
        std::vector<TStep> steps;
    } cases[] = {
        {"at_the_order_prompt", {Pasted(Augmented3)}},
        {"with_its_order_row", {Pasted("3\n" + Augmented3)}},
        {"at_a11", {Typed("3"), Pasted(Augmented3)}},
    };
    const auto typed = Typing(Example3);
    // The reference run is checked first, since two runs that failed alike would also compare
    // equal. The exact solution is 2, 3, -1, so the last line also pins the rounding in x[3].
    ASSERT_EQ(typed.second, "");
    ASSERT_EQ(typed.first.back(), "x[3]= -0,999999999999999");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolverState = TSolverState{};
        TStepHost host(c.steps);
        const auto pasted = Run(host);
        EXPECT_EQ(pasted.second, "");
        ExpectLines(pasted.first, typed.first);
        EXPECT_EQ(host.Unused(), 0u);
        EXPECT_EQ(host.shown.size(), c.steps.size()); // the prompts after a paste are not shown
    }
}

// A spreadsheet's block of cells, with empty cells where the user left them
// blank: each keeps its place, and an empty one ends the run as an empty box.
TEST_F(PastingHostTest, CellsAnswerAsTyped)
{
    struct {
        const char* name;
        std::vector<TStep> steps;
        // The answers stop where the run is expected to fail. "zeros_left_blank" pastes as 2, 1,
        // "", "", 4, "", 6, but the first empty answer already ends the run, so only three are
        // typed.
        std::vector<std::optional<std::string>> typed;
    } cases[] = {
        {"order_row_of_a_rectangular_copy", {Pasted("2\t\t\n1\t2\t5\n3\t4\t6\n")}, {"2", "1", "2", "3", "4", "5", "6"}},
        {"zeros_left_blank", {Pasted("1\t\t\n\t4\t6\n")}, {"2", "1", ""}},
        {"empty_cell_under_the_order_row", {Pasted("2\t\t\n1\t\t5\n3\t4\t6\n")}, {"2", "1", ""}},
        {"empty_cell_at_a11", {Typed("2"), Pasted("1\t\t5\n3\t4\t6\n")}, {"2", "1", ""}},
        {"empty_cell_in_b", {Pasted("1\t2\t\n3\t4\t6\n")}, {"2", "1", "2", "3", "4", ""}},
        {"cell_with_a_blank_inside", {Pasted("R$ 1,50\t2\t5\n3\t4\t6\n")}, {"2", "R$ 1,50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolverState = TSolverState{};
        TStepHost host(c.steps);
        const auto pasted = Run(host);
        const auto typed = Typing(c.typed);
        EXPECT_EQ(pasted.second, typed.second);
        ExpectLines(pasted.first, typed.first);
    }
    TStepHost named({Pasted("R$ 1,50\t2\t5\n3\t4\t6\n")});
    // The loop only shows that pasted and typed runs agree; this pins the message itself. The
    // value is echoed with its inner blank, and ErrorReportText adds the full stop.
    EXPECT_EQ(Run(named).second, "'R$ 1,50' is not a valid floating point value.");
}

TEST_F(PastingHostTest, EachPromptShownWithItsSite)
{
    TStepHost host({Typed("2"), Typed("1"), Typed("2"), Typed("3"), Typed("4"), Typed("5"), Typed("6")});
    EXPECT_EQ(Run(host).second, "");
    using K = TPasteSite::TKind;
    // Only a[1,1] carries the order in n; the other sites have 0. The kinds matter because a block
    // of n rows of n + 1 cells is rearranged only at the order prompt or at a[1,1], and is taken
    // in reading order elsewhere.
    const std::vector<TShown> expected = {{"Ordem", K::Order, 0},  {"a[1,1]", K::FirstEntry, 2},
                                          {"a[1,2]", K::Other, 0}, {"a[2,1]", K::Other, 0},
                                          {"a[2,2]", K::Other, 0}, {"b[1]", K::Other, 0},
                                          {"b[2]", K::Other, 0}};
    EXPECT_EQ(host.shown, expected);
}

TEST_F(PastingHostTest, PastedOrderGivesTheSiteOfA11)
{
    // "$2" is order 2 as the order prompt reads it; the paste's values run out at a[1,1].
    TStepHost host({Pasted("$2\n")});
    // The outcome is ignored: a[1,1] is answered with its default text, and only the prompts shown
    // matter here.
    Run(host);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1], (TShown{"a[1,1]", TPasteSite::TKind::FirstEntry, 2}));
}

TEST_F(PastingHostTest, LeftOverValuesAreCounted)
{
    // Rows of three and two cells are no augmented block, so the values go in order: 1 is the
    // order, 2 is a[1,1], 3 is b[1], and 9 and 8 are left over.
    TStepHost host({Pasted("1\t2\t3\n9\t8\n")});
    EXPECT_EQ(Run(host).second, "");
    EXPECT_EQ(host.Unused(), 2u);
}

TEST_F(PastingHostTest, TypedSignBeforeAPastedCell)
{
    TStepHost host({Typed("1"), Pasted("5\n", "-"), Typed("2")});
    const auto run = Run(host);
    EXPECT_EQ(run.second, "");
    // The "-" already in the box joins the first pasted value, giving "-5" as one answer.
    EXPECT_EQ(run.first.at(1), "a[1,1]= -5");
}

TEST_F(PastingHostTest, RejectedPastedValueEndsTheRunAsTyped)
{
    // Without a tab, blanks separate the values, and the uneven rows keep them in order: 2, 1, x
    // and so on. The x reaches a[1,2] and ends the run, so the values after it change nothing.
    TStepHost host({Pasted("2\n1 x\n3 4\n5\n6\n")});
    const auto pasted = Run(host);
    const auto typed = Typing({"2", "1", "x"});
    EXPECT_EQ(pasted.second, "'x' is not a valid floating point value.");
    EXPECT_EQ(pasted, typed);
}

TEST(UnusedValuesNoticeText, SingularAndPluralPastedOrFromAFile)
{
    EXPECT_EQ(UnusedValuesNoticeText(1, TValuesFrom::Paste), "1 valor colado n\u00e3o foi usado.");
    EXPECT_EQ(UnusedValuesNoticeText(2, TValuesFrom::Paste), "2 valores colados n\u00e3o foram usados.");
    // A count above 999 is written without a thousands separator.
    EXPECT_EQ(UnusedValuesNoticeText(2551, TValuesFrom::Paste), "2551 valores colados n\u00e3o foram usados.");
    EXPECT_EQ(UnusedValuesNoticeText(1, TValuesFrom::File), "1 valor do arquivo n\u00e3o foi usado.");
    EXPECT_EQ(UnusedValuesNoticeText(3, TValuesFrom::File), "3 valores do arquivo n\u00e3o foram usados.");
}

} // namespace

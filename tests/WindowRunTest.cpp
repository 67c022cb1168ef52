// A window's click of "Executar": the lines held back reach the pane before an
// error's report and at the end, and only a run that ended tells of pasted
// values left over.

#include "dialogue/RunErrors.h"
#include "dialogue/RunDialogue.h"
#include "frontend/PasteRule.h"
#include "frontend/WindowRun.h"
#include "ScriptedHost.h"
#include "solver/Extended.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Answers the first prompt with a paste of all the values, as a window's box
// would; records what happens, in order.
class TPasteHost : public TBatchingHost {
public:
    TPasteHost(std::vector<std::string> pasted, std::vector<std::string>& events)
        : pasted_(std::move(pasted)), events_(events) {}

protected:
    void HandLines(const std::vector<std::string>& lines) override
    {
        events_.push_back("lines " + std::to_string(lines.size()));
    }

    TPromptResult Ask(const std::string&, const std::string&, const std::string& defaultText,
                      const TPasteSite&) override
    {
        events_.push_back("prompt");
        if (pasted_.empty())
            return {defaultText, {}};
        return PastedResult(std::exchange(pasted_, {}));
    }

private:
    std::vector<std::string> pasted_;
    std::vector<std::string>& events_;
};

struct TCase {
    const char* name;
    std::vector<std::string> pasted;
    bool fails;
    std::vector<std::string> events;
    std::vector<std::string> opened = {}; // a file's answers, before any prompt
};

TEST(WindowRunTest, FlushBeforeTheReportAndTheNoticeOnlyAfterARunThatEnded)
{
    SetExtendedControlWord();
    for (const TCase& c : {
             TCase{"left_over", {"1", "2", "3", "4", "5"}, false,
                   {"prompt", "lines 9", "notice 2 valores colados n\u00e3o foram usados."}},
             TCase{"left_over_from_a_file", {}, false,
                   {"lines 9", "notice 1 valor do arquivo n\u00e3o foi usado."}, {"1", "2", "3", "4"}},
             // The file's values ran out; the paste's are left over.
             TCase{"a_file_then_a_paste", {"2", "3", "4"}, false,
                   {"lines 1", "prompt", "lines 8", "notice 1 valor colado n\u00e3o foi usado."}, {"1"}},
             TCase{"all_used", {"1", "2", "3"}, false, {"prompt", "lines 9"}},
             TCase{"rejected", {"1", "x", "3", "4"}, true, {"prompt", "lines 1"}},
             // The order's line goes to the pane before the next prompt shows.
             TCase{"cancelled", {"1"}, true, {"prompt", "lines 1", "prompt"}},
         }) {
        SCOPED_TRACE(c.name);
        TSolverState s;
        std::vector<std::string> events;
        TPasteHost host(c.pasted, events);
        host.Preload(c.opened);
        const auto run = [&] {
            RunInWindow(s, host, ".", [&](const std::string& notice) { events.push_back("notice " + notice); });
        };
        if (c.fails)
            EXPECT_THROW(run(), EConvertError);
        else
            EXPECT_NO_THROW(run());
        EXPECT_EQ(events, c.events);
    }
}

// The whole system pasted at the first prompt, the step view on: the lines of
// the same answers typed.
TEST(WindowRunTest, APastedRunShowsTheStepsOfATypedOne)
{
    SetExtendedControlWord();
    const std::vector<std::string> answers = {"3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3"};
    class TKeepingHost : public TBatchingHost {
    public:
        explicit TKeepingHost(std::vector<std::string> pasted) : pasted_(std::move(pasted)) {}
        std::vector<std::string> lines;

    protected:
        void HandLines(const std::vector<std::string>& handed) override
        {
            lines.insert(lines.end(), handed.begin(), handed.end());
        }
        TPromptResult Ask(const std::string&, const std::string&, const std::string&, const TPasteSite&) override
        {
            return PastedResult(std::exchange(pasted_, {}));
        }

    private:
        std::vector<std::string> pasted_;
    } pasted(answers);
    TSolverState s;
    RunInWindow(s, pasted, ".", [](const std::string&) {}, {.showSteps = true});

    TScriptedHost typed(std::vector<std::optional<std::string>>(answers.begin(), answers.end()));
    TSolverState t;
    RunDialogue(t, typed, ".", {.showSteps = true});
    ASSERT_EQ(typed.lines.size(), 13u + 15u + 17u); // input, steps, reduced system and verdict
    ExpectLines(pasted.lines, typed.lines);
}

// A block pasted at the order prompt, the exact comparison asked for: the
// paste rule reads it as without, and the window is handed the comparison to
// work out only when the run ended.
TEST(WindowRunTest, APastedBlockAndTheExactComparison)
{
    SetExtendedControlWord();
    class TBlockHost : public TBatchingHost {
    public:
        explicit TBlockHost(std::string block) : block_(std::move(block)) {}
        std::vector<std::string> lines;

    protected:
        void HandLines(const std::vector<std::string>& handed) override
        {
            lines.insert(lines.end(), handed.begin(), handed.end());
        }
        TPromptResult Ask(const std::string&, const std::string&, const std::string& defaultText,
                          const TPasteSite& site) override
        {
            if (block_.empty())
                return {defaultText, {}};
            return PastedResult(*PasteAnswers(std::exchange(block_, {}), "", "", site));
        }

    private:
        std::string block_;
    };
    // The order's row with empty cells, then [A|b].
    TBlockHost whole("2\t\t\n2\t1\t0.3\n1\t3\t0.1\n");
    TSolverState s;
    RunInWindow(s, whole, ".", [](const std::string&) {}, {.compareExact = true});
    EXPECT_EQ(whole.lines.back(), "x[2]= -0.02");
    const std::optional<TExactComparison> comparison = whole.TakeExactComparison();
    ASSERT_TRUE(comparison.has_value());
    const std::vector<std::string> section = ExactComparisonLines(*comparison);
    ExpectLines(std::vector<std::string>(section.begin() + 2, section.begin() + 4), {"x[1]= 0.16", "x[2]= -0.02"});
    EXPECT_FALSE(whole.TakeExactComparison().has_value()); // once

    // Handed over before the notice of left-over values, whose box would hold it up.
    TBlockHost more("1\n2\n3\n4\n5\n"); // order 1: 4 and 5 left over
    TSolverState u;
    std::vector<std::string> events;
    RunInWindow(u, more, ".", [&](const std::string& notice) { events.push_back(notice); },
                {.compareExact = true}, [&](TExactComparison c) { events.push_back(c.run.x.size() == 1 ? "compare" : "?"); });
    EXPECT_EQ(events, (std::vector<std::string>{"compare", "2 valores colados n\u00e3o foram usados."}));
    EXPECT_FALSE(more.TakeExactComparison().has_value());

    // An empty cell is an empty answer: the run ends there, with nothing to compare.
    TBlockHost holed("1\t\t\n\t4\t6");
    TSolverState t;
    bool compared = false;
    EXPECT_THROW(RunInWindow(t, holed, ".", [](const std::string&) {}, {.compareExact = true},
                             [&](TExactComparison) { compared = true; }),
                 EConvertError);
    EXPECT_FALSE(compared);
    EXPECT_EQ(holed.lines.back(), "a[1,1]= 1");
    EXPECT_FALSE(holed.TakeExactComparison().has_value());
}

} // namespace

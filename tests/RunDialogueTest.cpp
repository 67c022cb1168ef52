// Whole runs through RunDialogue with a scripted host.

#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "ScriptedHost.h"
#include "solver/Extended.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using TAnswers = std::vector<std::optional<std::string>>;

class RunDialogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExtendedControlWord();
        SolverState = TSolverState{};
    }

    // Runs once; returns the error report's text, or "" when the run ended normally.
    std::string Run(TScriptedHost& host, const char* sep = ".")
    {
        try {
            RunDialogue(SolverState, host, sep);
            return "";
        } catch (const std::exception& e) {
            return ErrorReportText(e.what());
        }
    }
};

const std::vector<std::string> WorkedExample = {
    "A ordem da matriz A: \u00e9 2",
    "a[1,1]= 1",
    "a[1,2]= 2",
    "a[2,1]= 3",
    "a[2,2]= 4",
    "b[1]= 5",
    "b[2]= 6",
    "a[1,1]= 3",
    "a[1,2]= 4",
    "  ",
    "a[2,1]= 0",
    "a[2,2]= 0.666666666666667",
    "  ",
    "",
    "b[1]= 6",
    "b[2]= 3",
    "",
    "x[1]= -4",
    "x[2]= 4.5",
};

TEST_F(RunDialogueTest, WorkedExampleLineForLine)
{
    TScriptedHost host({"2", "1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(Run(host), "");
    ExpectLines(host.lines, WorkedExample);

    const std::vector<TPromptSeen> prompts = {
        {"Entre com a ordem da matriz A:", "Ordem", ""},
        {"a[i,j]", "a[1,1]", ""}, {"a[i,j]", "a[1,2]", ""}, {"a[i,j]", "a[2,1]", ""}, {"a[i,j]", "a[2,2]", ""},
        {"b[i]", "b[1]", ""}, {"b[i]", "b[2]", ""},
    };
    EXPECT_EQ(host.prompts, prompts);
}

TEST_F(RunDialogueTest, VerdictRunHasNoEmptyLineBeforeTheVerdict)
{
    TScriptedHost host({"1", "0", "3"});
    EXPECT_EQ(Run(host), "");
    ExpectLines(host.lines, {"A ordem da matriz A: \u00e9 1", "a[1,1]= 0", "b[1]= 3", "a[1,1]= 0", "  ", "",
                             "b[1]= 3", "Sistema incompativel."});
}

TEST_F(RunDialogueTest, ExtendedDigitsAndVerdictsInTheTranscript)
{
    const std::string order3 = "A ordem da matriz A: \u00e9 3";
    TScriptedHost classic({"3", "2", "1", "-1", "-3", "-1", "2", "-2", "1", "2", "8", "-11", "-3"});
    EXPECT_EQ(Run(classic), "");
    ExpectLines(classic.lines,
                {order3, "a[1,1]= 2", "a[1,2]= 1", "a[1,3]= -1", "a[2,1]= -3", "a[2,2]= -1", "a[2,3]= 2",
                 "a[3,1]= -2", "a[3,2]= 1", "a[3,3]= 2", "b[1]= 8", "b[2]= -11", "b[3]= -3",
                 "a[1,1]= -3", "a[1,2]= -1", "a[1,3]= 2", "  ",
                 "a[2,1]= 0", "a[2,2]= 1.66666666666667", "a[2,3]= 0.666666666666667", "  ",
                 "a[3,1]= 0", "a[3,2]= 0", "a[3,3]= 0.2", "  ", "",
                 "b[1]= -11", "b[2]= 4.33333333333333", "b[3]= -0.2", // -0.1999999999999999 to 15 digits
                 "", "x[1]= 2", "x[2]= 3", "x[3]= -0.999999999999999"});

    TScriptedHost singular({"3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3"});
    EXPECT_EQ(Run(singular), "");
    ExpectLines(singular.lines,
                {order3, "a[1,1]= 1", "a[1,2]= 2", "a[1,3]= 3", "a[2,1]= 4", "a[2,2]= 5", "a[2,3]= 6",
                 "a[3,1]= 7", "a[3,2]= 8", "a[3,3]= 9", "b[1]= 1", "b[2]= 2", "b[3]= 3",
                 "a[1,1]= 7", "a[1,2]= 8", "a[1,3]= 9", "  ", "a[2,1]= 0", "a[2,2]= 0.75", "a[2,3]= 1.5", "  ",
                 "a[3,1]= 0", "a[3,2]= 0", "a[3,3]= 0", "  ", "", "b[1]= 3", "b[2]= 0.5", "b[3]= 0",
                 "Sistema compativel e indeterminado. "});

    TScriptedHost leftover({"2", "0.3", "1", "0.1", "1", "1", "1"});
    EXPECT_EQ(Run(leftover), "");
    ExpectLines(leftover.lines,
                {"A ordem da matriz A: \u00e9 2", "a[1,1]= 0.3", "a[1,2]= 1", "a[2,1]= 0.1", "a[2,2]= 1", "b[1]= 1",
                 "b[2]= 1", "a[1,1]= 0.3", "a[1,2]= 1", "  ", "a[2,1]= 6.7762635780344E-21",
                 "a[2,2]= 0.666666666666667", "  ", "", "b[1]= 1", "b[2]= 0.666666666666667", "", "x[1]= 0",
                 "x[2]= 1"});
}

struct TEchoCase {
    const char* name;
    const char* sep;
    const char* answer;
    const char* echo;
};

const TEchoCase Echoes[] = {
    {"comma_accepted", ",", "1,5", "a[1,1]= 1,5"},
    {"dot_accepted", ".", "1.5", "a[1,1]= 1.5"},
    {"bare_E_is_one", ".", "1E", "a[1,1]= 1"},
    {"lone_separator_is_zero", ".", ".", "a[1,1]= 0"},
    {"lone_comma_is_zero", ",", ",", "a[1,1]= 0"},
    {"more_than_15_digits_rounded", ".", "123456789012345678", "a[1,1]= 1.23456789012346E17"},
    {"negative_zero", ".", "-0", "a[1,1]= 0"},
    {"small", ".", "0.00001", "a[1,1]= 1E-5"},
    {"fixed_small", ".", "0.0001", "a[1,1]= 0.0001"},
    {"blanks_around", ".", "  2.5  ", "a[1,1]= 2.5"},
};

TEST_F(RunDialogueTest, EchoShowsTheStoredValue)
{
    for (const auto& row : Echoes) {
        SCOPED_TRACE(row.name);
        TScriptedHost host({"1", row.answer, "1"});
        Run(host, row.sep);
        ASSERT_GE(host.lines.size(), 2u);
        EXPECT_EQ(host.lines[1], row.echo);
    }
}

struct TOrderCase {
    const char* answer;
    const char* line;
};

TEST_F(RunDialogueTest, OrderTexts)
{
    for (const TOrderCase& row : {TOrderCase{"03", "A ordem da matriz A: \u00e9 3"},
                                  TOrderCase{"   3", "A ordem da matriz A: \u00e9 3"},
                                  TOrderCase{"$A", "A ordem da matriz A: \u00e9 10"}}) {
        TScriptedHost host({row.answer, std::nullopt});
        Run(host);
        ASSERT_FALSE(host.lines.empty()) << row.answer;
        EXPECT_EQ(host.lines[0], row.line);
    }
}

struct TFailureCase {
    const char* name;
    TAnswers answers;
    const char* sep;
    const char* report;
    std::vector<std::string> kept;
};

const std::string Order1 = "A ordem da matriz A: \u00e9 1";
const std::string Order2 = "A ordem da matriz A: \u00e9 2";

const TFailureCase Failures[] = {
    {"cancel_at_order", {std::nullopt}, ".", "'''' is not a valid integer value.", {}},
    {"order_with_trailing_blank", {"3 "}, ".", "''3 '' is not a valid integer value.", {}},
    {"order_zero", {"0"}, ".", "Ordem inv\u00e1lida: 0. A ordem da matriz deve estar entre 1 e 50.", {}},
    {"order_51", {"51"}, ".", "Ordem inv\u00e1lida: 51. A ordem da matriz deve estar entre 1 e 50.", {}},
    {"order_negative", {"-$1"}, ".", "Ordem inv\u00e1lida: -1. A ordem da matriz deve estar entre 1 e 50.", {}},
    {"cancel_at_b", {"2", "1", "2", "3", "4", std::nullopt}, ".", "'' is not a valid floating point value.",
     {Order2, "a[1,1]= 1", "a[1,2]= 2", "a[2,1]= 3", "a[2,2]= 4"}},
    {"dot_under_comma", {"1", "1.5"}, ",", "'1.5' is not a valid floating point value.", {Order1}},
    {"comma_under_dot", {"1", "1,5"}, ".", "'1,5' is not a valid floating point value.", {Order1}},
    {"beyond_binary64_on_store", {"1", "1E309"}, ".", "Floating point overflow.", {Order1}},
    {"overflow_in_reduction", {"2", "2", "1E308", "1", "-1.5E308", "1", "1"}, ".", "Floating point overflow.",
     {Order2, "a[1,1]= 2", "a[1,2]= 1E308", "a[2,1]= 1", "a[2,2]= -1.5E308", "b[1]= 1", "b[2]= 1"}},
    {"overflow_in_back_substitution", {"2", "1", "0", "0", "1E-300", "1", "1E10"}, ".", "Floating point overflow.",
     {Order2, "a[1,1]= 1", "a[1,2]= 0", "a[2,1]= 0", "a[2,2]= 1E-300", "b[1]= 1", "b[2]= 10000000000",
      "a[1,1]= 1", "a[1,2]= 0", "  ", "a[2,1]= 0", "a[2,2]= 1E-300", "  ", "", "b[1]= 1", "b[2]= 10000000000"}},
};

TEST_F(RunDialogueTest, FailuresEndTheRunAndKeepWhatWasAppended)
{
    for (const auto& row : Failures) {
        SCOPED_TRACE(row.name);
        SolverState = TSolverState{};
        TScriptedHost host(row.answers);
        EXPECT_EQ(Run(host, row.sep), row.report);
        ExpectLines(host.lines, row.kept);
        EXPECT_EQ(host.prompts.size(), row.answers.size()); // no prompt after the error
    }
}

TEST_F(RunDialogueTest, InvalidOrderTouchesNothing)
{
    TScriptedHost host({"2147483647"});
    Run(host);
    EXPECT_EQ(SolverState.n, 0);
}

TEST_F(RunDialogueTest, RunsFollowOneAnotherOnTheOneState)
{
    // A larger run first, then a smaller: rows 4 and 5 are neither read nor printed.
    TScriptedHost five({"5", "1", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "1", "0", "0",
                        "0", "0", "0", "1", "0", "0", "0", "0", "0", "1", "1", "2", "3", "4", "5"});
    EXPECT_EQ(Run(five), "");
    EXPECT_EQ(five.lines.back(), "x[5]= 5");

    TScriptedHost two({"2", "1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(Run(two), "");
    ExpectLines(two.lines, WorkedExample);
    EXPECT_EQ(SolverState.x[5], 5);
}

TEST_F(RunDialogueTest, ZeroRowReadsTheXOfAnEarlierRun)
{
    const TAnswers zeroRow = {"3", "1", "1", "1", "0", "0", "1", "0", "0", "0", "3", "1", "0"};
    TScriptedHost fresh(zeroRow);
    Run(fresh);
    EXPECT_EQ(fresh.lines.back(), "Sistema incompativel.");

    TScriptedHost ones({"3", "1", "0", "0", "0", "1", "0", "0", "0", "1", "1", "1", "1"});
    Run(ones);
    TScriptedHost again(zeroRow);
    Run(again);
    EXPECT_EQ(again.lines.back(), "Sistema compativel e indeterminado. ");
}

} // namespace

// The largest order end to end: the identity with b = 1..50, 2n² + 4n + 3 lines.
TEST(RunDialogueLargest, OrderFifty)
{
    SetExtendedControlWord();
    SolverState = TSolverState{};
    constexpr int n = 50;
    TAnswers answers = {"50"};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            answers.emplace_back(i == j ? "1" : "0");
    for (int i = 1; i <= n; ++i)
        answers.emplace_back(std::to_string(i));
    TScriptedHost host(answers);
    RunDialogue(SolverState, host, ".");
    const auto& lines = host.lines;
    ASSERT_EQ(lines.size(), 5203u);
    EXPECT_EQ(lines[0], "A ordem da matriz A: \u00e9 50");
    EXPECT_EQ(lines[2500], "a[50,50]= 1");
    EXPECT_EQ(lines[2550], "b[50]= 50");
    EXPECT_EQ(lines[2551 + 49 * 51 + 49], "a[50,50]= 1"); // the reduced a, 51 lines a row
    EXPECT_EQ(lines[5100], "  ");
    EXPECT_EQ(lines[5101], "");
    EXPECT_EQ(lines[5102], "b[1]= 1");
    EXPECT_EQ(lines[5151], "b[50]= 50");
    EXPECT_EQ(lines[5152], "");
    EXPECT_EQ(lines[5153], "x[1]= 1");
    EXPECT_EQ(lines[5202], "x[50]= 50");
}

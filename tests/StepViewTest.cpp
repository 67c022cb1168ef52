// The step view: every exchange, zero pivot and row update between the last b
// echo and the reduced matrix, in the run's own digits.

#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "ScriptedHost.h"
#include "solver/Extended.h"

#include <gtest/gtest.h>

namespace {

using TAnswers = std::vector<std::optional<std::string>>;

class StepViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExtendedControlWord();
        SolverState = TSolverState{};
    }

    // One run on a fresh state; its lines, and the error report's text or "".
    static std::pair<std::vector<std::string>, std::string> Run(const TAnswers& answers, const char* sep, bool steps)
    {
        SolverState = TSolverState{};
        TScriptedHost host(answers);
        std::string report;
        try {
            RunDialogue(SolverState, host, sep, {.showSteps = steps});
        } catch (const std::exception& e) {
            report = ErrorReportText(e.what());
        }
        return {host.lines, report};
    }
};

TEST_F(StepViewTest, SingularOrderThreeLineForLine)
{
    const auto [lines, report] =
        Run({"3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3"}, ".", true);
    EXPECT_EQ(report, "");
    ExpectLines(lines, {"A ordem da matriz A: \u00e9 3", "a[1,1]= 1", "a[1,2]= 2", "a[1,3]= 3", "a[2,1]= 4",
                        "a[2,2]= 5", "a[2,3]= 6", "a[3,1]= 7", "a[3,2]= 8", "a[3,3]= 9", "b[1]= 1", "b[2]= 2",
                        "b[3]= 3",
                        "Coluna 1",
                        "Troca das linhas 1 e 2",
                        "L1: 4  5  6 | 2",
                        "L2: 1  2  3 | 1",
                        "L2 = L2 - m * L1, m = 0.25",
                        "L2: 0  0.75  1.5 | 0.5",
                        "Troca das linhas 1 e 3",
                        "L1: 7  8  9 | 3",
                        "L3: 4  5  6 | 2",
                        "L3 = L3 - m * L1, m = 0.571428571428571",
                        "L3: 0  0.428571428571429  0.857142857142857 | 0.285714285714286",
                        "Coluna 2",
                        "L3 = L3 - m * L2, m = 0.571428571428571",
                        "L3: 0  0  0 | 0", // plain binary64 would leave b[3] = -5.55111512312578E-17
                        "",
                        "a[1,1]= 7", "a[1,2]= 8", "a[1,3]= 9", "  ", "a[2,1]= 0", "a[2,2]= 0.75", "a[2,3]= 1.5", "  ",
                        "a[3,1]= 0", "a[3,2]= 0", "a[3,3]= 0", "  ", "", "b[1]= 3", "b[2]= 0.5", "b[3]= 0",
                        "Sistema compativel e indeterminado. "});
}

struct TStepCase {
    const char* name;
    TAnswers answers;
    const char* sep;
    std::vector<std::string> steps;
    const char* report;
};

const TStepCase StepCases[] = {
    {"order_one_has_none", {"1", "2", "3"}, ".", {}, ""},
    {"no_exchange",
     {"2", "2", "1", "1", "3", "3", "4"},
     ".",
     {"Coluna 1", "L2 = L2 - m * L1, m = 0.5", "L2: 0  2.5 | 2.5", ""},
     ""},
    {"comma_separator",
     {"2", "2", "1", "1", "3", "3", "4"},
     ",",
     {"Coluna 1", "L2 = L2 - m * L1, m = 0,5", "L2: 0  2,5 | 2,5", ""},
     ""},
    // Exchanged, kept, exchanged again in column 1; in column 3 only columns 3
    // and 4 change places, so the leftover in column 2 stays in row 3.
    {"several_exchanges_in_one_column",
     {"4", "2", "1", "0", "0", "5", "1", "1", "0", "1", "0", "1", "1", "7", "2", "0", "1", "1", "2", "3", "4"},
     ".",
     {"Coluna 1",
      "Troca das linhas 1 e 2",
      "L1: 5  1  1  0 | 2",
      "L2: 2  1  0  0 | 1",
      "L2 = L2 - m * L1, m = 0.4",
      "L2: 0  0.6  -0.4  0 | 0.2",
      "L3 = L3 - m * L1, m = 0.2",
      "L3: 0  -0.2  0.8  1 | 2.6",
      "Troca das linhas 1 e 4",
      "L1: 7  2  0  1 | 4",
      "L4: 5  1  1  0 | 2",
      "L4 = L4 - m * L1, m = 0.714285714285714",
      "L4: 0  -0.428571428571429  1  -0.714285714285714 | -0.857142857142857",
      "Coluna 2",
      "L3 = L3 - m * L2, m = -0.333333333333333",
      "L3: 0  -1.35525271560688E-20  0.666666666666667  1 | 2.66666666666667",
      "L4 = L4 - m * L2, m = -0.714285714285714",
      "L4: 0  0  0.714285714285714  -0.714285714285714 | -0.714285714285714",
      "Coluna 3",
      "Troca das linhas 3 e 4",
      "L3: 0  -1.35525271560688E-20  0.714285714285714  -0.714285714285714 | -0.714285714285714",
      "L4: 0  0  0.666666666666667  1 | 2.66666666666667",
      "L4 = L4 - m * L3, m = 0.933333333333333",
      "L4: 0  0  0  1.66666666666667 | 3.33333333333333",
      ""},
     ""},
    {"zero_pivot",
     {"3", "0", "1", "2", "0", "3", "4", "0", "5", "6", "1", "2", "3"},
     ".",
     {"Coluna 1", "Piv\u00f4 nulo: L2 sem altera\u00e7\u00e3o", "Piv\u00f4 nulo: L3 sem altera\u00e7\u00e3o", "Coluna 2",
      "Troca das linhas 2 e 3", "L2: 0  5  6 | 3", "L3: 0  3  4 | 2", "L3 = L3 - m * L2, m = 0.6",
      "L3: 0  0  0.4 | 0.2", ""},
     ""},
    {"equal_magnitudes_do_not_exchange",
     {"2", "2", "1", "-2", "3", "1", "1"},
     ".",
     {"Coluna 1", "L2 = L2 - m * L1, m = -1", "L2: 0  4 | 2", ""},
     ""},
    {"tiny_leftover_below_the_diagonal",
     {"2", "0.3", "1", "0.1", "1", "1", "1"},
     ".",
     {"Coluna 1", "L2 = L2 - m * L1, m = 0.333333333333333",
      "L2: 6.7762635780344E-21  0.666666666666667 | 0.666666666666667", ""},
     ""},
    // a[3,3] = 1E308 + 1E308 overflows: the column's line stays, its update has none.
    {"overflow_in_the_middle",
     {"3", "1", "0", "0", "0", "1", "1E308", "0", "-1", "1E308", "1", "1", "1"},
     ".",
     {"Coluna 1", "L2 = L2 - m * L1, m = 0", "L2: 0  1  1E308 | 1", "L3 = L3 - m * L1, m = 0",
      "L3: 0  -1  1E308 | 1", "Coluna 2"},
     "Floating point overflow."},
};

// The whole transcript with the view on is the one without it, the step lines
// put in after the last b echo; the view changes nothing else, not even the
// report of a run that fails.
TEST_F(StepViewTest, StepsGoBetweenTheInputAndTheReducedSystem)
{
    for (const TStepCase& row : StepCases) {
        SCOPED_TRACE(row.name);
        const auto [plain, plainReport] = Run(row.answers, row.sep, false);
        const auto [shown, shownReport] = Run(row.answers, row.sep, true);
        EXPECT_EQ(plainReport, row.report);
        EXPECT_EQ(shownReport, row.report);
        const int n = std::stoi(*row.answers.front());
        const auto inputEnd = plain.begin() + 1 + n * n + n;
        std::vector<std::string> expected(plain.begin(), inputEnd);
        expected.insert(expected.end(), row.steps.begin(), row.steps.end());
        expected.insert(expected.end(), inputEnd, plain.end());
        ExpectLines(shown, expected);
    }
}

} // namespace

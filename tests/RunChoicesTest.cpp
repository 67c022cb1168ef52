// Runs in the arithmetics and with the pivoting strategies a course uses:
// whole transcripts, the pivots each strategy picks, and x kept from a run in
// another arithmetic.

#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "ScriptedHost.h"
#include "solver/Extended.h"

#include <gtest/gtest.h>

namespace {

using TAnswers = std::vector<std::optional<std::string>>;
using TLines = std::vector<std::string>;

class RunChoicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExtendedControlWord();
        SolverState = TSolverState{};
    }

    // One run on the state as earlier runs left it; its lines.
    static TLines Run(const TAnswers& answers, const TRunOptions& options, const char* sep = ",")
    {
        TScriptedHost host(answers);
        RunDialogue(SolverState, host, sep, options);
        return host.lines;
    }

    static TRunOptions Options(TArithmeticChoice arithmetic, TPivoting pivoting, bool steps = false)
    {
        return {.showSteps = steps, .compareExact = false, .arithmetic = arithmetic, .pivoting = pivoting};
    }
};

constexpr TArithmeticChoice FourDigits{TArithmeticKind::Decimal, 4, false};
constexpr TArithmeticChoice FourDigitsChopped{TArithmeticKind::Decimal, 4, true};
constexpr TArithmeticChoice Binary64{TArithmeticKind::Binary64, 4, false};

// 0,004 x1 + 15,73 x2 = 15,77; 0,423 x1 - 24,72 x2 = -20,49: published answers
// x1 = 12,5 and x2 = 0,9994 without pivoting, 10 and 1 with partial pivoting.
const TAnswers Exercise{"2", "0,004", "15,73", "0,423", "-24,72", "15,77", "-20,49"};

TEST_F(RunChoicesTest, TheExerciseInFourDigitsRoundedBothWays)
{
    ExpectLines(Run(Exercise, Options(FourDigits, TPivoting::None, true)),
                {"Aritm\u00e9tica: 4 algarismos significativos, com arredondamento.", "Pivoteamento: nenhum.",
                 "A ordem da matriz A: \u00e9 2", "a[1,1]= 0,004000", "a[1,2]= 15,73", "a[2,1]= 0,4230",
                 "a[2,2]= -24,72", "b[1]= 15,77", "b[2]= -20,49", "Coluna 1", "L2 = L2 - m * L1, m = 105,8",
                 "L2: -0,0002000  -1689 | -1688", "", "a[1,1]= 0,004000", "a[1,2]= 15,73", "  ",
                 "a[2,1]= -0,0002000", "a[2,2]= -1689", "  ", "", "b[1]= 15,77", "b[2]= -1688", "", "x[1]= 12,50",
                 "x[2]= 0,9994"});
    ExpectLines(Run(Exercise, Options(FourDigits, TPivoting::Partial, true)),
                {"Aritm\u00e9tica: 4 algarismos significativos, com arredondamento.", "Pivoteamento: parcial.",
                 "A ordem da matriz A: \u00e9 2", "a[1,1]= 0,004000", "a[1,2]= 15,73", "a[2,1]= 0,4230",
                 "a[2,2]= -24,72", "b[1]= 15,77", "b[2]= -20,49", "Coluna 1", "Troca das linhas 1 e 2",
                 "L1: 0,4230  -24,72 | -20,49", "L2: 0,004000  15,73 | 15,77", "L2 = L2 - m * L1, m = 0,009456",
                 "L2: 0  15,96 | 15,96", "", "a[1,1]= 0,4230", "a[1,2]= -24,72", "  ", "a[2,1]= 0", "a[2,2]= 15,96",
                 "  ", "", "b[1]= -20,49", "b[2]= 15,96", "", "x[1]= 10,00", "x[2]= 1,000"});
}

TEST_F(RunChoicesTest, TheExerciseInFourDigitsChoppedBothWays)
{
    // Chopped, 0,423 - 105,7 × 0,004 leaves 0,0002 positive; with partial
    // pivoting 0,004 - 0,009456 × 0,423 leaves one unit of 10^-6.
    ExpectLines(Run(Exercise, Options(FourDigitsChopped, TPivoting::None)),
                {"Aritm\u00e9tica: 4 algarismos significativos, com truncamento.", "Pivoteamento: nenhum.",
                 "A ordem da matriz A: \u00e9 2", "a[1,1]= 0,004000", "a[1,2]= 15,73", "a[2,1]= 0,4230",
                 "a[2,2]= -24,72", "b[1]= 15,77", "b[2]= -20,49", "a[1,1]= 0,004000", "a[1,2]= 15,73", "  ",
                 "a[2,1]= 0,0002000", "a[2,2]= -1686", "  ", "", "b[1]= 15,77", "b[2]= -1686", "", "x[1]= 10,00",
                 "x[2]= 1,000"});
    ExpectLines(Run(Exercise, Options(FourDigitsChopped, TPivoting::Partial)),
                {"Aritm\u00e9tica: 4 algarismos significativos, com truncamento.", "Pivoteamento: parcial.",
                 "A ordem da matriz A: \u00e9 2", "a[1,1]= 0,004000", "a[1,2]= 15,73", "a[2,1]= 0,4230",
                 "a[2,2]= -24,72", "b[1]= 15,77", "b[2]= -20,49", "a[1,1]= 0,4230", "a[1,2]= -24,72", "  ",
                 "a[2,1]= 1,000E-6", "a[2,2]= 15,96", "  ", "", "b[1]= -20,49", "b[2]= 15,96", "", "x[1]= 10,00",
                 "x[2]= 1,000"});
}

// 30 x1 + 591400 x2 = 591700; 5,291 x1 - 6,13 x2 = 46,78 in four digits: partial
// pivoting keeps the first row and gets x1 = -10,00 and x2 = 1,001; scaled
// pivoting takes the second (5,291 / 6,13 against 30 / 591400) and gets 10 and 1.
TEST_F(RunChoicesTest, ScaledPivotingOnRowsOfVeryDifferentSize)
{
    const TAnswers answers{"2", "30", "591400", "5,291", "-6,13", "591700", "46,78"};
    ExpectLines(Run(answers, Options(FourDigits, TPivoting::Scaled, true)),
                {"Aritm\u00e9tica: 4 algarismos significativos, com arredondamento.",
                 "Pivoteamento: parcial com escala.", "A ordem da matriz A: \u00e9 2", "a[1,1]= 30,00",
                 "a[1,2]= 5,914E5", "a[2,1]= 5,291", "a[2,2]= -6,130", "b[1]= 5,917E5", "b[2]= 46,78",
                 "Fatores de escala: 5,914E5  6,130", "Coluna 1", "Troca das linhas 1 e 2",
                 "L1: 5,291  -6,130 | 46,78", "L2: 30,00  5,914E5 | 5,917E5", "L2 = L2 - m * L1, m = 5,670",
                 "L2: 0  5,914E5 | 5,914E5", "", "a[1,1]= 5,291", "a[1,2]= -6,130", "  ", "a[2,1]= 0",
                 "a[2,2]= 5,914E5", "  ", "", "b[1]= 46,78", "b[2]= 5,914E5", "", "x[1]= 10,00", "x[2]= 1,000"});
    const TLines partial = Run(answers, Options(FourDigits, TPivoting::Partial));
    ExpectLines(TLines(partial.end() - 2, partial.end()), {"x[1]= -10,00", "x[2]= 1,001"});
}

// What separates the strategies: the exchanges and updates of the step view
// (every line that names a row, a column or m) and how the run ends.
TEST_F(RunChoicesTest, EachStrategyPicksItsOwnPivots)
{
    struct TRow {
        const char* name;
        TPivoting pivoting;
        TAnswers answers;
        TLines steps;
    } rows[] = {
        {"pairwise: row 2 then row 3 take the pivot position in turn", TPivoting::Pairs,
         {"3", "1", "2", "3", "4", "5", "6", "7", "8", "10", "6", "15", "25"},
         {"Troca das linhas 1 e 2", "L2 = L2 - m * L1, m = 0,25", "Troca das linhas 1 e 3",
          "L3 = L3 - m * L1, m = 0,571428571428571", "L3 = L3 - m * L2, m = 0,571428571428571", "x[1]= 1",
          "x[2]= 1", "x[3]= 1"}},
        {"partial: row 3 at once, then the larger of what is left", TPivoting::Partial,
         {"3", "1", "2", "3", "4", "5", "6", "7", "8", "10", "6", "15", "25"},
         {"Troca das linhas 1 e 3", "L2 = L2 - m * L1, m = 0,571428571428571",
          "L3 = L3 - m * L1, m = 0,142857142857143", "Troca das linhas 2 e 3", "L3 = L3 - m * L2, m = 0,5",
          "x[1]= 1", "x[2]= 1", "x[3]= 1"}},
        // Row 1's scale (10) moves with it into row 3: 8 / 10 < 2 / 2, no exchange
        // in column 2 (with row 3's old scale, 2, it would be 8 / 2).
        {"scaled: each factor moves with its row", TPivoting::Scaled,
         {"3", "1", "8", "10", "1", "2", "0", "2", "0", "1", "19", "3", "3"},
         {"Fatores de escala: 10  2  2", "Troca das linhas 1 e 3", "L2 = L2 - m * L1, m = 0,5",
          "L3 = L3 - m * L1, m = 0,5", "L3 = L3 - m * L2, m = 4", "x[1]= 1", "x[2]= 1", "x[3]= 1"}},
        // Columns 2 and 3 exchanged in row 1 too: without it x[1] would be 1,25.
        {"total: a column exchange in column 2", TPivoting::Complete,
         {"3", "4", "1", "2", "1", "1", "3", "2", "1", "1", "12", "12", "7"},
         {"L2 = L2 - m * L1, m = 0,25", "L3 = L3 - m * L1, m = 0,5", "Troca das colunas 2 e 3",
          "Ordem das inc\u00f3gnitas: x[1] x[3] x[2]", "L3 = L3 - m * L2, m = 0", "Ordem das inc\u00f3gnitas: x[1] x[3] x[2]",
          "x[1]= 1", "x[2]= 2", "x[3]= 3"}},
        {"total: x named by the unknown, not by its column", TPivoting::Complete,
         {"2", "1", "2", "3", "4", "5", "6"},
         {"Troca das colunas 1 e 2", "Ordem das inc\u00f3gnitas: x[2] x[1]", "Troca das linhas 1 e 2",
          "L2 = L2 - m * L1, m = 0,5", "Ordem das inc\u00f3gnitas: x[2] x[1]", "x[1]= -4", "x[2]= 4,5"}},
        {"total: a block of zeros gives a zero pivot", TPivoting::Complete,
         {"3", "1", "2", "4", "2", "4", "8", "4", "8", "16", "7", "14", "28"},
         {"Troca das colunas 1 e 3", "Ordem das inc\u00f3gnitas: x[3] x[2] x[1]", "Troca das linhas 1 e 3",
          "L2 = L2 - m * L1, m = 0,5", "L3 = L3 - m * L1, m = 0,25", "Piv\u00f4 nulo: L3 sem altera\u00e7\u00e3o",
          "Ordem das inc\u00f3gnitas: x[3] x[2] x[1]", "Sistema compativel e indeterminado. "}},
        {"none: a zero pivot stays, and the run calls it incompatible", TPivoting::None,
         {"2", "0", "1", "1", "1", "1", "2"},
         {"Piv\u00f4 nulo: L2 sem altera\u00e7\u00e3o", "Sistema incompativel."}},
        {"partial solves the same system", TPivoting::Partial,
         {"2", "0", "1", "1", "1", "1", "2"},
         {"Troca das linhas 1 e 2", "L2 = L2 - m * L1, m = 0", "x[1]= 1", "x[2]= 1"}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        SolverState = TSolverState{};
        TLines seen;
        for (const std::string& line : Run(row.answers, Options({}, row.pivoting, true)))
            if (line.starts_with("Troca") || line.find("m =") != std::string::npos || line.starts_with("x[") ||
                line.starts_with("Piv\u00f4") || line.starts_with("Ordem") || line.starts_with("Fatores") ||
                line.starts_with("Sistema"))
                seen.push_back(line);
        ExpectLines(seen, row.steps);
    }
}

// Said once the order is accepted, only for what is not a default; the order
// line of complete pivoting at order 1 too, after the reduced b.
TEST_F(RunChoicesTest, TheTranscriptSaysWhatWasUsed)
{
    const TAnswers one{"1", "2", "3"};
    const TLines plain{"A ordem da matriz A: \u00e9 1", "a[1,1]= 2", "b[1]= 3", "a[1,1]= 2", "  ", "", "b[1]= 3",
                       "", "x[1]= 1,5"};
    ExpectLines(Run(one, {}), plain);
    ExpectLines(Run(one, Options(Binary64, TPivoting::Pairs)),
                {"Aritm\u00e9tica: binary64 em cada opera\u00e7\u00e3o.", "A ordem da matriz A: \u00e9 1",
                 "a[1,1]= 2", "b[1]= 3", "a[1,1]= 2", "  ", "", "b[1]= 3", "", "x[1]= 1,5"});
    ExpectLines(Run(one, Options({TArithmeticKind::Decimal, 15, true}, TPivoting::Complete)),
                {"Aritm\u00e9tica: 15 algarismos significativos, com truncamento.", "Pivoteamento: total.",
                 "A ordem da matriz A: \u00e9 1", "a[1,1]= 2,00000000000000", "b[1]= 3,00000000000000",
                 "a[1,1]= 2,00000000000000", "  ", "", "b[1]= 3,00000000000000",
                 "Ordem das inc\u00f3gnitas: x[1]", "", "x[1]= 1,50000000000000"});
    ExpectLines(Run(one, Options({}, TPivoting::Scaled)),
                {"Pivoteamento: parcial com escala.", "A ordem da matriz A: \u00e9 1", "a[1,1]= 2", "b[1]= 3",
                 "a[1,1]= 2", "  ", "", "b[1]= 3", "", "x[1]= 1,5"});
    // Nothing before the order is accepted.
    TScriptedHost refused({"0"});
    EXPECT_THROW(RunDialogue(SolverState, refused, ",", Options(FourDigits, TPivoting::None)), EInvalidOrder);
    EXPECT_TRUE(refused.lines.empty());
}

// x of a row with a zero diagonal entry is what an earlier run left, taken
// into this run's arithmetic as a reading would take it.
TEST_F(RunChoicesTest, XKeptFromARunInAnotherArithmetic)
{
    const TAnswers thirds{"3", "3", "0", "0", "0", "3", "0", "0", "0", "3", "1", "1", "1"};
    // Row 3 is all zero; row 2's residual 0,3333 - x[3] × 1 is zero only with
    // x[3] = 1/3 rounded to four digits.
    const TAnswers zeroRow{"3", "1", "1", "1", "0", "0", "1", "0", "0", "0", "3", "0,3333", "0"};
    Run(thirds, {}); // x[3] = 1/3 in binary64
    EXPECT_EQ(Run(zeroRow, Options(FourDigits, TPivoting::Pairs)).back(), "Sistema compativel e indeterminado. ");
    EXPECT_EQ(Run(zeroRow, Options({TArithmeticKind::Decimal, 5, false}, TPivoting::Pairs)).back(),
              "Sistema compativel e indeterminado. "); // 0,3333 is 0,33330 at five digits
    EXPECT_EQ(Run(zeroRow, Options({}, TPivoting::Pairs)).back(), "Sistema compativel e indeterminado. ");

    SolverState = TSolverState{};
    Run(thirds, {});
    EXPECT_EQ(Run(zeroRow, Options({TArithmeticKind::Decimal, 5, false}, TPivoting::Pairs)).back(),
              "Sistema incompativel."); // 0,33333 against 0,3333
    // Back in binary64 the kept x[3] is 0,33333 rounded, not 1/3.
    EXPECT_EQ(Run({"3", "1", "1", "1", "0", "0", "1", "0", "0", "0", "3", "0,33333", "0"}, Options(Binary64, TPivoting::Pairs)).back(),
              "Sistema compativel e indeterminado. ");
}

// The order and the outcome stand where a front end reads them (the page
// announces the closing lines by them), in every arithmetic.
TEST_F(RunChoicesTest, TheOutcomeWhereTheFrontEndsReadIt)
{
    Run(Exercise, Options(FourDigits, TPivoting::None));
    EXPECT_EQ(SolverState.n, 2);
    EXPECT_EQ(SolverState.ZeroPivotCount, 0);
    Run({"1", "0", "3"}, Options(FourDigitsChopped, TPivoting::Complete));
    EXPECT_EQ(SolverState.n, 1);
    EXPECT_EQ(SolverState.ZeroPivotCount, 1);
    EXPECT_EQ(SolverState.VerdictCode, 2);
}

// The exact section is the same in every arithmetic; each error is of the
// run's own value, exactly.
TEST_F(RunChoicesTest, TheExactComparisonOfADecimalRun)
{
    TRunOptions options = Options(FourDigits, TPivoting::None);
    options.compareExact = true;
    const TLines lines = Run(Exercise, options);
    ExpectLines(TLines(lines.end() - 7, lines.end()),
                {"", "Em aritm\u00e9tica exata, com os valores digitados:", "x[1]= 10", "x[2]= 1",
                 "Erro de cada x calculado (calculado - exato):", "x[1]: 2,5", "x[2]: -0,0006"});
}

// Without pivoting an x87 multiplier can lie beyond binary64 while every
// update it makes is in range: the step view says so rather than overflow.
TEST_F(RunChoicesTest, AMultiplierBeyondBinary64)
{
    const TLines lines = Run({"2", "1E-300", "1E-300", "1E300", "1", "0", "1"}, Options({}, TPivoting::None, true), ".");
    ExpectLines(TLines(lines.begin() + 8, lines.begin() + 11),
                {"Coluna 1", "L2 = L2 - m * L1, m = > 1.79769313486232E308", "L2: 0  -1E300 | 1"});
    EXPECT_EQ(lines.back(), "x[2]= -1E-300");
}

// Overflow in the other arithmetics ends the run as a store's overflow does.
TEST_F(RunChoicesTest, OverflowEndsTheRun)
{
    for (const TArithmeticChoice arithmetic : {Binary64, FourDigits}) {
        SolverState = TSolverState{};
        TScriptedHost host({"2", "1E-300", "1", "1", "1", "1E300", "1"});
        EXPECT_THROW(RunDialogue(SolverState, host, ",", Options(arithmetic, TPivoting::None)), EOverflow);
        EXPECT_EQ(host.lines.back(), arithmetic.kind == TArithmeticKind::Binary64 ? "b[2]= 1" : "b[2]= 1,000");
    }
}

} // namespace

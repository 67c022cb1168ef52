// Reduction and back substitution against the reference values of extended
// arithmetic, with plain binary64 as the oracle of what goes wrong without it.

#include "ExtendedHex.h"
#include "ShortestText.h"
#include "solver/Extended.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using TRows = std::vector<std::vector<double>>;

// Bitwise: -0.0 and 0.0 differ, a one-bit difference shows in hex.
#define EXPECT_SAME_DOUBLE(expected, actual, what)                                                       \
    EXPECT_TRUE(std::memcmp(&(expected), &(actual), sizeof(double)) == 0)                                \
        << what << ": expected " << (expected) << " (" << DoubleHex(expected) << "), got " << (actual) << " (" \
        << DoubleHex(actual) << ")"

class TRecordingTranscript : public TTranscript {
public:
    std::vector<std::string> lines;
    void AppendLine(const std::string& line) override { lines.push_back(line); }
    std::string IntegerText(std::int32_t value) const override { return std::to_string(value); }
    // Shortest round-trip, so a test compares the stored binary64 exactly.
    std::string RealText(double value) const override
    {
        return ShortestText(value);
    }
};

class SolverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExtendedControlWord();
        s = TSolverState{};
    }

    void Load(const TRows& A, const std::vector<double>& b)
    {
        s.n = static_cast<int>(A.size());
        for (int i = 1; i <= s.n; ++i) {
            for (int j = 1; j <= s.n; ++j)
                s.a(i, j) = A[i - 1][j - 1];
            s.b[i] = b[i - 1];
        }
    }

    void ExpectReduced(const TRows& A, const std::vector<double>& b)
    {
        for (int i = 1; i <= s.n; ++i) {
            for (int j = 1; j <= s.n; ++j)
                EXPECT_SAME_DOUBLE(A[i - 1][j - 1], s.a(i, j), "a[" << i << "," << j << "]");
            EXPECT_SAME_DOUBLE(b[i - 1], s.b[i], "b[" << i << "]");
        }
    }

    TSolverState s;
    TRecordingTranscript transcript;
};

// The same pairwise interchange and updates, in plain binary64 throughout.
void EliminateInDouble(TRows& A, std::vector<double>& b)
{
    const int n = static_cast<int>(A.size());
    for (int k = 0; k < n - 1; ++k)
        for (int r = k + 1; r < n; ++r) {
            if (std::fabs(A[r][k]) > std::fabs(A[k][k])) {
                std::swap(A[r], A[k]);
                std::swap(b[r], b[k]);
            }
            const double pivot = A[k][k], lead = A[r][k];
            if (pivot == 0)
                continue;
            b[r] = b[r] - (lead / pivot) * b[k];
            for (int c = k; c < n; ++c)
                A[r][c] = A[r][c] - (lead / pivot) * A[k][c];
        }
}

struct TReduction {
    const char* name;
    TRows A;
    std::vector<double> b;
    TRows reducedA;
    std::vector<double> reducedB;
};

const TReduction Reductions[] = {
    {"exchange_2x2", {{1, 2}, {3, 4}}, {5, 6}, {{3, 4}, {0, 0.6666666666666666}}, {6, 3}},
    {"classic_3x3",
     {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}},
     {8, -11, -3},
     {{-3, -1, 2}, {0, 1.6666666666666667, 0.6666666666666666}, {0, 0, 0.2}},
     {-11, 4.333333333333333, -0.1999999999999999}},
    {"pivot_row_changes_twice",
     {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
     {1, 2, 3},
     {{7, 8, 9}, {0, 0.75, 1.5}, {0, 0, 0}},
     {3, 0.5, 0}},
    {"leftover_below_diagonal", {{0.3, 1}, {0.1, 1}}, {1, 1}, {{0.3, 1}, {0x1p-67, 0.6666666666666666}}, {1, 0.6666666666666666}},
    {"order_1_untouched", {{5}}, {7}, {{5}}, {7}},
    {"zero_column_no_update", {{0, 1}, {0, 2}}, {1, 2}, {{0, 1}, {0, 2}}, {1, 2}},
    {"equal_magnitude_no_exchange", {{2, 1}, {-2, 3}}, {1, 1}, {{2, 1}, {0, 4}}, {1, 2}},
    // Column 2 exchanges rows 2 and 3 from column 2 on: the leftovers of column 1
    // stay in the rows where they were made.
    {"exchange_leaves_earlier_columns",
     {{0.3, 1, 1}, {0.1, 1, 1}, {0.2, 2, 2}},
     {1, 2, 3},
     {{0.3, 1, 1}, {0x1p-67, 0x1.5555555555555p+0, 0x1.5555555555555p+0}, {0x1p-66, 0, 0}},
     {1, 0x1.2aaaaaaaaaaabp+1, 0.5}},
};

} // namespace

TEST_F(SolverTest, EliminateForwardReferenceValues)
{
    for (const auto& row : Reductions) {
        SCOPED_TRACE(row.name);
        s = TSolverState{};
        Load(row.A, row.b);
        EliminateForward(s);
        ExpectReduced(row.reducedA, row.reducedB);
    }
}

// An observer is told, in order, of every step, and the reduction it sees is
// the same bits as without one.
class TStepRecord : public TEliminationObserver {
public:
    std::vector<std::string> steps;
    void ColumnBegun(const TState&, int k) override { steps.push_back("column " + std::to_string(k)); }
    void RowsExchanged(const TState& s, int k, int r) override
    {
        steps.push_back("exchange " + std::to_string(k) + " " + std::to_string(r) + " pivot " +
                        std::to_string(s.a(k, k)));
    }
    void PivotZero(const TState&, int k, int r) override
    {
        steps.push_back("zero " + std::to_string(k) + " " + std::to_string(r));
    }
    void RowUpdated(const TState& s, int k, int r, TExtended m) override
    {
        steps.push_back("update " + std::to_string(k) + " " + std::to_string(r) + " m " +
                        std::to_string(RoundToBinary64(m)) + " lead " + std::to_string(s.a(r, k)));
    }
};

TEST_F(SolverTest, AnObserverSeesEveryStepAndChangesNothing)
{
    for (const auto& row : Reductions) {
        SCOPED_TRACE(row.name);
        s = TSolverState{};
        Load(row.A, row.b);
        TStepRecord record;
        EliminateForward(s, &record);
        ExpectReduced(row.reducedA, row.reducedB);
    }
    s = TSolverState{};
    Load({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {1, 2, 3});
    TStepRecord record;
    EliminateForward(s, &record);
    EXPECT_EQ(record.steps, (std::vector<std::string>{
                                "column 1", "exchange 1 2 pivot 4.000000", "update 1 2 m 0.250000 lead 0.000000",
                                "exchange 1 3 pivot 7.000000", "update 1 3 m 0.571429 lead 0.000000", "column 2",
                                "update 2 3 m 0.571429 lead 0.000000"}));
    s = TSolverState{};
    Load({{0, 1}, {0, 2}}, {1, 2});
    record.steps.clear();
    EliminateForward(s, &record);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"column 1", "zero 1 2"}));
}

TEST_F(SolverTest, PlainDoubleGetsTheReferenceValuesWrong)
{
    TRows A = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    std::vector<double> b = {1, 2, 3};
    EliminateInDouble(A, b);
    EXPECT_EQ(b[2], -5.551115123125783e-17);

    TRows C = {{0.3, 1}, {0.1, 1}};
    std::vector<double> d = {1, 1};
    EliminateInDouble(C, d);
    EXPECT_NE(C[1][0], 0x1p-67);
}

TEST_F(SolverTest, EliminateForwardLeavesOtherRowsAndColumnsAlone)
{
    // A candidate larger than the pivot row but smaller than a later one: the
    // rows eliminated before the last exchange are not touched again, and
    // columns left of k are never exchanged.
    Load({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {1, 2, 3});
    s.a(4, 4) = 42; // outside the order
    EliminateForward(s);
    EXPECT_EQ(s.a(2, 1), 0);
    EXPECT_EQ(s.a(3, 1), 0);
    EXPECT_EQ(s.a(4, 4), 42);
}

TEST_F(SolverTest, EliminateForwardOverflowLeavesThePartlyReducedSystem)
{
    Load({{2, 1e308}, {1, -1.5e308}}, {1, 1});
    EXPECT_THROW(EliminateForward(s), EOverflow);
    EXPECT_EQ(s.b[2], 0.5);    // b is updated first
    EXPECT_EQ(s.a(2, 1), 0);   // then column 1
    EXPECT_EQ(s.a(2, 2), -1.5e308); // the overflowing store never happened
}

struct TSolution {
    const char* name;
    TRows A;
    std::vector<double> b;
    std::vector<std::string> closing;
};

const TSolution Solutions[] = {
    {"exact_2x2", {{1, 2}, {3, 4}}, {5, 6}, {"", "x[1]= -4", "x[2]= 4.5"}},
    {"classic_3x3_extended_digits",
     {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}},
     {8, -11, -3},
     {"", "x[1]= 2.000000000000001", "x[2]= 2.999999999999999", "x[3]= -0.9999999999999994"}},
    {"singular_consistent", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {1, 2, 3}, {"Sistema compativel e indeterminado. "}},
    {"one_zero_zero", {{0}}, {0}, {"Sistema compativel e indeterminado. "}},
    {"one_zero_three", {{0}}, {3}, {"Sistema incompativel."}},
    {"negative_zero_solution", {{-3}}, {0}, {"", "x[1]= -0"}},
    {"two_equal_rows", {{1, 1, 1}, {1, 1, 2}, {1, 1, 2}}, {3, 4, 4}, {"Sistema compativel e indeterminado. "}},
    {"later_zero_row_incompatible", {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {3, 6, 5}, {"Sistema incompativel."}},
    {"zero_first_column_incompatible", {{0, 1}, {0, 1}}, {1, 2}, {"Sistema incompativel."}},
    {"zero_first_column_compatible", {{0, 1}, {0, 1}}, {2, 2}, {"Sistema compativel e indeterminado. "}},
    {"singular_in_decimal_only", {{0.1, 0.3}, {0.3, 0.9}}, {1, 3}, {"", "x[1]= 4", "x[2]= 2"}},
    {"exchange_leaves_earlier_columns", {{0.3, 1, 1}, {0.1, 1, 1}, {0.2, 2, 2}}, {1, 2, 3}, {"Sistema incompativel."}},
    // 0.3 - 3 * 0.1 with the product in extended is -2^-55; a binary64 product
    // gives -2^-54 (-5.551115123125783e-17).
    {"product_in_extended", {{1, 0.1}, {0, 1}}, {0.3, 3}, {"", "x[1]= -2.7755575615628914e-17", "x[2]= 3"}},
    // The same product in the residual: a binary64 product leaves 0 and the
    // other verdict.
    {"residual_product_in_extended", {{0, 0.1}, {0, 1}}, {0.30000000000000004, 3}, {"Sistema incompativel."}},
};

TEST_F(SolverTest, BackSubstituteSolutionsAndVerdicts)
{
    for (const auto& row : Solutions) {
        SCOPED_TRACE(row.name);
        s = TSolverState{};
        transcript.lines.clear();
        Load(row.A, row.b);
        EliminateForward(s);
        BackSubstitute(s, transcript);
        EXPECT_EQ(transcript.lines, row.closing);
    }
}

TEST_F(SolverTest, PlainDoubleBackSubstitutionStoresAnotherX3)
{
    TRows A = {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}};
    std::vector<double> b = {8, -11, -3};
    EliminateInDouble(A, b);
    std::vector<double> x(3);
    for (int k = 2; k >= 0; --k) {
        x[k] = b[k];
        for (int i = 2; i > k; --i)
            x[k] = x[k] - x[i] * A[k][i];
        x[k] = x[k] / A[k][k];
    }
    EXPECT_NE(x[2], -0.9999999999999994) << DoubleHex(x[2]);
}

TEST_F(SolverTest, ZeroRowReadsTheXLeftByAnEarlierRun)
{
    const TRows A = {{1, 1, 1}, {0, 0, 1}, {0, 0, 0}};
    Load(A, {3, 1, 0});
    EliminateForward(s);
    BackSubstitute(s, transcript);
    EXPECT_EQ(transcript.lines, std::vector<std::string>{"Sistema incompativel."});
    EXPECT_EQ(s.x[3], 0.0);

    s.x[3] = 1; // as a run of x = y = z = 1 would have left it
    transcript.lines.clear();
    Load(A, {3, 1, 0});
    EliminateForward(s);
    BackSubstitute(s, transcript);
    EXPECT_EQ(transcript.lines, std::vector<std::string>{"Sistema compativel e indeterminado. "});
}

TEST_F(SolverTest, BackSubstituteOverflowWritesNoClosingLine)
{
    Load({{1, 0}, {0, 1e-300}}, {1, 1e10});
    EliminateForward(s);
    EXPECT_THROW(BackSubstitute(s, transcript), EOverflow);
    EXPECT_TRUE(transcript.lines.empty());
}

// The checks hold in the release build the tests run in (NDEBUG set); one row
// a side of each bound.
TEST(SolverStateIndexTest, AnIndexOutsideOneToFiftyEndsTheProgram)
{
    static TSolverState s;
    s.a(1, 1) = 1;
    s.a(50, 50) = 2;
    s.b[50] = 3;
    EXPECT_EQ(s.a(1, 1) + s.a(50, 50) + s.b[50], 6);
#if GTEST_HAS_DEATH_TEST
    EXPECT_DEATH(s.b[0] = 1, "index 0 outside 1..50");
    EXPECT_DEATH(s.x[51] = 1, "index 51 outside 1..50");
    EXPECT_DEATH(s.a(1, 0) = 1, "index 0 outside");
    EXPECT_DEATH(s.a(51, 1) = 1, "index 51 outside");
#else
    GTEST_SKIP() << "no death tests here (wasm): no process to fork";
#endif
}

// The comparison with exact arithmetic a run adds on request: the system as
// typed solved with no rounding, each computed x's error, and whether rounding
// changed the outcome.

#include "dialogue/ExactComparison.h"
#include "solver/Decimal.h"
#include "dialogue/ExactText.h"
#include "dialogue/NumberText.h"
#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "ScriptedHost.h"
#include "solver/Extended.h"
#include "solver/NearestDouble.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

namespace {

using TAnswers = std::vector<std::optional<std::string>>;
using TLines = std::vector<std::string>;

// One run on a fresh state; its lines, and the error report's text or "".
std::pair<TLines, std::string> RunOnce(const TAnswers& answers, const char* sep, TRunOptions options)
{
    SolverState = TSolverState{};
    TScriptedHost host(answers);
    std::string report;
    try {
        RunDialogue(SolverState, host, sep, options);
    } catch (const std::exception& e) {
        report = ErrorReportText(e.what());
    }
    return {host.lines, report};
}

const TLines ExactHeading = {"", "Em aritm\u00e9tica exata, com os valores digitados:"};

class ExactComparisonTest : public ::testing::Test {
protected:
    void SetUp() override { SetExtendedControlWord(); }
};

TEST_F(ExactComparisonTest, SolutionWithItsErrorsLineForLine)
{
    const auto [lines, report] = RunOnce({"2", "2", "1", "1", "3", "0.3", "0.1"}, ".", {.compareExact = true});
    EXPECT_EQ(report, "");
    ExpectLines(lines, {"A ordem da matriz A: \u00e9 2", "a[1,1]= 2", "a[1,2]= 1", "a[2,1]= 1", "a[2,2]= 3",
                        "b[1]= 0.3", "b[2]= 0.1", "a[1,1]= 2", "a[1,2]= 1", "  ", "a[2,1]= 0", "a[2,2]= 2.5", "  ",
                        "", "b[1]= 0.3", "b[2]= -0.05", "", "x[1]= 0.16", "x[2]= -0.02", "",
                        "Em aritm\u00e9tica exata, com os valores digitados:", "x[1]= 0.16", "x[2]= -0.02",
                        "Erro de cada x calculado (calculado - exato):",
                        // Computed minus exact: the other way round flips both signs.
                        "x[1]: 3.33066907387547E-18", "x[2]: 3.05311331771918E-18"});
}

TEST_F(ExactComparisonTest, RoundingThatChangedTheVerdictLineForLine)
{
    const auto [lines, report] =
        RunOnce({"3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "6", "15", "24"}, ".", {.compareExact = true});
    EXPECT_EQ(report, "");
    ExpectLines(lines, {"A ordem da matriz A: \u00e9 3", "a[1,1]= 1", "a[1,2]= 2", "a[1,3]= 3", "a[2,1]= 4",
                        "a[2,2]= 5", "a[2,3]= 6", "a[3,1]= 7", "a[3,2]= 8", "a[3,3]= 9", "b[1]= 6", "b[2]= 15",
                        "b[3]= 24", "a[1,1]= 7", "a[1,2]= 8", "a[1,3]= 9", "  ", "a[2,1]= 0",
                        "a[2,2]= 0.75", "a[2,3]= 1.5", "  ", "a[3,1]= 0", "a[3,2]= 0",
                        "a[3,3]= 0", "  ", "", "b[1]= 24", "b[2]= 2.25", "b[3]= 1.66533453693773E-16",
                        "Sistema incompativel.", "", "Em aritm\u00e9tica exata, com os valores digitados:",
                        "Sistema compativel e indeterminado. ", "O arredondamento mudou o resultado."});
}

// Each system's section; before it, the lines are those of the run without it,
// with and without the step view.
struct TSectionCase {
    const char* what;
    TAnswers answers;
    const char* sep;
    TLines section; // after the heading
};

void PrintTo(const TSectionCase& c, std::ostream* os) { *os << c.what; }

class ExactSectionTest : public ExactComparisonTest, public ::testing::WithParamInterface<TSectionCase> {};

TEST_P(ExactSectionTest, FollowsTheRunUnchanged)
{
    const TSectionCase& c = GetParam();
    for (const bool steps : {false, true}) {
        SCOPED_TRACE(steps ? "with the step view" : "without the step view");
        const auto [plain, plainReport] = RunOnce(c.answers, c.sep, {.showSteps = steps});
        const auto [lines, report] = RunOnce(c.answers, c.sep, {.showSteps = steps, .compareExact = true});
        EXPECT_EQ(plainReport, "");
        EXPECT_EQ(report, "");
        TLines expected = plain;
        expected.insert(expected.end(), ExactHeading.begin(), ExactHeading.end());
        expected.insert(expected.end(), c.section.begin(), c.section.end());
        ExpectLines(lines, expected);
    }
}

const TSectionCase SectionCases[] = {
    {"agreeing to the last bit", {"2", "4", "0", "0", "0.5", "1", "3"}, ".",
     {"x[1]= 0.25", "x[2]= 6", "Erro de cada x calculado (calculado - exato):", "x[1]: 0", "x[2]: 0"}},
    // b = A·[1, 1, 1] scaled by 0.1, exactly singular as typed; the run finds
    // no zero pivot.
    {"a solution where exactly there is none",
     {"3", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "0.6", "1.5", "2.4"}, ".",
     {"Sistema compativel e indeterminado. ", "O arredondamento mudou o resultado."}},
    // 1 + 1E-20 stores as 1: a pivot tested against a tolerance would miss the
    // exact solution too.
    {"a verdict where exactly there is a solution", {"2", "1", "1", "1", "1.00000000000000000001", "1", "2"}, ".",
     {"x[1]= -1E20", "x[2]= 1E20", "O arredondamento mudou o resultado."}},
    {"indeterminate where exactly incompatible", {"2", "1", "1", "1", "1", "1", "1.00000000000000000001"}, ".",
     {"Sistema incompativel.", "O arredondamento mudou o resultado."}},
    {"the same verdict", {"2", "1", "2", "2", "4", "1", "3"}, ".", {"Sistema incompativel."}},
    {"order one with a = 0, incompatible", {"1", "0", "5"}, ".", {"Sistema incompativel."}},
    {"order one with a = 0, indeterminate", {"1", "0", "0"}, ".", {"Sistema compativel e indeterminado. "}},
    // Stored as 0, it is not 0: the exact solution is beyond binary64's range.
    {"a value that stores as 0", {"1", "1E-400", "1"}, ".",
     {"x[1]= > 1.79769313486232E308", "O arredondamento mudou o resultado."}},
    {"beyond the range below", {"1", "-1E-400", "1"}, ".",
     {"x[1]= < -1.79769313486232E308", "O arredondamento mudou o resultado."}},
    // The error, 4.07E-326, is nearer to 0 than to the least subnormal.
    {"a value that stores as a subnormal", {"1", "1", "4.9E-324"}, ".",
     {"x[1]= 4.94065645841247E-324", "Erro de cada x calculado (calculado - exato):", "x[1]: 0"}},
    // b stores as the least subnormal, x as twice it; exactly, x is 1.4E-323.
    {"an error that is a subnormal", {"1", "0.5", "7E-324"}, ".",
     {"x[1]= 1.48219693752374E-323", "Erro de cada x calculado (calculado - exato):",
      "x[1]: -4.94065645841247E-324"}},
    {"the comma separator", {"2", "2", "1", "1", "3", "0,3", "0,1"}, ",",
     {"x[1]= 0,16", "x[2]= -0,02", "Erro de cada x calculado (calculado - exato):", "x[1]: 3,33066907387547E-18",
      "x[2]: 3,05311331771918E-18"}},
    {"texts written every way the run reads", {"2", " +2 ", "1e0", "1,", "3,000", "0,03E1", "-,1E-0"}, ",",
     {"x[1]= 0,2", "x[2]= -0,1", "Erro de cada x calculado (calculado - exato):", "x[1]: 1,11022302462516E-17",
      "x[2]: -5,55111512312578E-18"}},
};

INSTANTIATE_TEST_SUITE_P(Systems, ExactSectionTest, ::testing::ValuesIn(SectionCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(ExactComparisonTest, NoSectionAfterAnError)
{
    const auto [lines, report] = RunOnce({"2", "1", "2", "3", "x"}, ".", {.compareExact = true});
    EXPECT_NE(report, "");
    EXPECT_EQ(lines.back(), "a[2,1]= 3");
    const auto [overflow, overflowReport] = RunOnce({"1", "1E-300", "1E300"}, ".", {.compareExact = true});
    EXPECT_NE(overflowReport, "");
    EXPECT_EQ(std::count(overflow.begin(), overflow.end(), ExactHeading[1]), 0);
}

TEST_F(ExactComparisonTest, EarlierRunsPlayNoPart)
{
    // The run reads the x of an earlier run in a zero row; the exact outcome
    // is the same after any run.
    const TAnswers zeroRow = {"3", "1", "1", "1", "0", "0", "1", "0", "0", "0", "3", "1", "0"};
    SolverState = TSolverState{};
    TScriptedHost fresh(zeroRow);
    RunDialogue(SolverState, fresh, ".", {.compareExact = true});
    ExpectLines(TLines(fresh.lines.end() - 5, fresh.lines.end()),
                {"Sistema incompativel.", ExactHeading[0], ExactHeading[1], "Sistema compativel e indeterminado. ",
                 "O arredondamento mudou o resultado."});
    TScriptedHost ones({"3", "1", "0", "0", "0", "1", "0", "0", "0", "1", "1", "1", "1"});
    RunDialogue(SolverState, ones, ".", {});
    TScriptedHost again(zeroRow);
    RunDialogue(SolverState, again, ".", {.compareExact = true});
    ExpectLines(TLines(again.lines.end() - 4, again.lines.end()),
                {"Sistema compativel e indeterminado. ", ExactHeading[0], ExactHeading[1],
                 "Sistema compativel e indeterminado. "});
}

// A worker asked to stop gives nothing, and the run's lines are not held up.
TEST_F(ExactComparisonTest, StopsWhenAsked)
{
    TExactComparison comparison{{}, {1, {ExactDecimalFromText("2", ".")}, {ExactDecimalFromText("1", ".")}}, "."};
    comparison.run.x = {ExactOf(0.5)};
    EXPECT_EQ(ExactComparisonLines(comparison, [] { return false; }), std::nullopt);
    int asked = 0;
    EXPECT_EQ(ExactComparisonLines(comparison, [&] { return ++asked < 100; })->back(), "x[1]: 0");
}

// The exact decimal of a text: its digits and exponent, nothing rounded.
TEST(ExactDecimalFromText, TheDigitsAsTyped)
{
    struct TCase {
        const char* text;
        const char* sep;
        const char* digits;
        std::int64_t exponent;
    };
    for (const TCase& c : std::initializer_list<TCase>{
             {"0.1", ".", "1", -1},
             {"0,1", ",", "1", -1},
             {"-012.50E+3", ".", "-1250", 1},
             {"  7  ", ".", "7", 0},
             {"1E-4999", ".", "1", -4999},
             {"000", ".", "0", 0},
             {".5", ".", "5", -1},
             {"123456789012345678901234567890", ".", "123456789012345678901234567890", 0},
         }) {
        SCOPED_TRACE(c.text);
        const TExactDecimal d = ExactDecimalFromText(c.text, c.sep);
        // Leading zeros would be octal to Boost's reading.
        if (!d.digits.is_zero()) {
            EXPECT_EQ(d.digits.str(), c.digits);
            EXPECT_EQ(d.exponent, c.exponent);
        } else {
            EXPECT_STREQ(c.digits, "0");
        }
    }
}

// The exact reading follows RealFromText's grammar on every text it accepts
// from real programs, in both separators: the binary64 nearest the exact
// decimal is within one unit of the stored value (which is rounded twice,
// through extended). A text read another way would be far off.
TEST(ExactDecimalFromText, AgreesWithRealFromTextOnNumberTextsFromRealPrograms)
{
    SetExtendedControlWord();
    const std::string path = std::getenv("GAUSS_CORPUS") ? std::getenv("GAUSS_CORPUS") : "tests/data/number-strings.txt";
    std::ifstream corpus(path);
    ASSERT_TRUE(corpus) << path << " not found";
    int read = 0;
    for (std::string text; std::getline(corpus, text);)
        for (const char* sep : {".", ","}) {
            std::string typed = text;
            if (*sep == ',')
                std::replace(typed.begin(), typed.end(), '.', ',');
            double stored = 0;
            try {
                stored = StoreDouble(RealFromText(typed, sep));
            } catch (const std::exception&) {
                continue; // rejected texts, overflows included, are never read exactly
            }
            const TExactDecimal d = ExactDecimalFromText(typed, sep);
            const TExactInteger power = boost::multiprecision::pow(TExactInteger(10),
                                                                  static_cast<unsigned>(std::abs(d.exponent)));
            const TNearestDouble nearest = d.exponent >= 0 ? NearestDouble(d.digits * power, 1)
                                                           : NearestDouble(d.digits, power);
            ASSERT_EQ(nearest.beyond, 0) << typed;
            ASSERT_TRUE(nearest.value == stored || std::nextafter(nearest.value, stored) == stored)
                << typed << ": exactly " << nearest.value << ", stored " << stored;
            ++read;
        }
    EXPECT_GT(read, 10000);
}

// The binary64 nearest a fraction, as the section writes every number.
TEST(NearestDouble, RoundsToNearestTiesToEven)
{
    using boost::multiprecision::pow;
    const TExactInteger two = 2;
    const auto p2 = [&](unsigned k) { return TExactInteger(pow(two, k)); };
    struct TCase {
        const char* what;
        TExactInteger num, den;
        double value;
        int beyond;
    };
    const TCase cases[] = {
        {"a third", 1, 3, 1.0 / 3, 0},
        {"minus a third", -1, 3, -1.0 / 3, 0},
        {"zero", 0, 7, 0, 0},
        {"a tie to the even below", p2(53) + 1, 1, 9007199254740992.0, 0},
        {"a tie to the even above", p2(53) + 3, 1, 9007199254740996.0, 0},
        {"just above a tie", p2(54) + 2 * 1 + 1, 2, 9007199254740994.0, 0},
        {"the least subnormal", 1, p2(1074), std::ldexp(1.0, -1074), 0},
        {"half of it, a tie to 0", 1, p2(1075), 0, 0},
        {"three quarters of it", 3, p2(1076), std::ldexp(1.0, -1074), 0},
        {"a subnormal's tie to even", 3, p2(1075), std::ldexp(2.0, -1074), 0},
        {"the least normal", 1, p2(1022), DBL_MIN, 0},
        {"the largest", p2(1024) - p2(971), 1, DBL_MAX, 0},
        {"just under the tie above the largest", p2(1025) - p2(971) - 1, 2, DBL_MAX, 0},
        {"the tie above the largest rounds out", p2(1024) - p2(970), 1, DBL_MAX, 1},
        {"beyond below", -p2(1100), 3, -DBL_MAX, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TNearestDouble nearest = NearestDouble(c.num, c.den);
        EXPECT_EQ(nearest.value, c.value);
        EXPECT_EQ(nearest.beyond, c.beyond);
    }
}

// The exact solver against a second method: Gauss-Jordan in Boost's rationals,
// on random small systems, many singular, with entries of a few digits and
// exponents.
TEST(ExactOutcome, AgreesWithRationalGaussJordan)
{
    using TRational = boost::multiprecision::cpp_rational;
    using TBigInt = boost::multiprecision::cpp_int;
    std::mt19937 random(20270101);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int solutions = 0, indeterminate = 0, incompatible = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = pick(1, 4);
        std::vector<TExactDecimal> a, b;
        std::vector<std::vector<TRational>> m(static_cast<std::size_t>(n));
        const auto entry = [&] {
            TExactDecimal d{pick(-3, 3) == 0 ? 0 : pick(-999, 999), pick(-3, 3)};
            if (pick(0, 30) == 0)
                d.exponent = pick(-400, 400);
            return d;
        };
        const auto rational = [](const TExactDecimal& d) {
            const TBigInt digits(d.digits.str()), ten = boost::multiprecision::pow(TBigInt(10),
                                                                                    static_cast<unsigned>(std::abs(d.exponent)));
            return d.exponent >= 0 ? TRational(digits * ten) : TRational(digits, ten);
        };
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                a.push_back(entry());
        for (int i = 0; i < n; ++i)
            b.push_back(entry());
        // A row now and then the sum of two others, or a copy with b changed.
        if (n >= 2 && pick(0, 2) == 0) {
            const int target = pick(0, n - 1), source = (target + 1) % n;
            for (int j = 0; j < n; ++j)
                a[static_cast<std::size_t>(target * n + j)] = a[static_cast<std::size_t>(source * n + j)];
            if (pick(0, 1) == 0)
                b[static_cast<std::size_t>(target)] = b[static_cast<std::size_t>(source)];
        }
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                m[static_cast<std::size_t>(i)].push_back(rational(a[static_cast<std::size_t>(i * n + j)]));
            m[static_cast<std::size_t>(i)].push_back(rational(b[static_cast<std::size_t>(i)]));
        }
        const std::vector<std::vector<TRational>> original = m;

        // Reduced row echelon form; the ranks of A and [A|b].
        int rank = 0;
        for (int k = 0; k <= n && rank < n; ++k) {
            int p = rank;
            while (p < n && m[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] == 0)
                ++p;
            if (p == n)
                continue;
            if (k == n) {
                rank = -1; // a pivot in b's column
                break;
            }
            std::swap(m[static_cast<std::size_t>(p)], m[static_cast<std::size_t>(rank)]);
            for (int i = 0; i < n; ++i)
                if (i != rank && m[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] != 0) {
                    const TRational f = m[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] /
                                        m[static_cast<std::size_t>(rank)][static_cast<std::size_t>(k)];
                    for (int j = 0; j <= n; ++j)
                        m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] -=
                            f * m[static_cast<std::size_t>(rank)][static_cast<std::size_t>(j)];
                }
            ++rank;
        }
        const TExactKind expected = rank == -1  ? TExactKind::Incompatible
                                    : rank < n ? TExactKind::Indeterminate
                                                : TExactKind::Solution;
        const TExactOutcome outcome = ExactOutcome(n, a, b);
        ASSERT_EQ(outcome.kind, expected) << "trial " << trial;
        if (outcome.kind != TExactKind::Solution) {
            ++(outcome.kind == TExactKind::Indeterminate ? indeterminate : incompatible);
            continue;
        }
        ++solutions;
        // A·x = b, exactly.
        ASSERT_GT(outcome.denominator, 0);
        const TBigInt den(outcome.denominator.str());
        for (int i = 0; i < n; ++i) {
            TRational sum = 0;
            for (int j = 0; j < n; ++j)
                sum += original[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] *
                       TRational(TBigInt(outcome.numerators[static_cast<std::size_t>(j)].str()), den);
            ASSERT_EQ(sum, original[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)]) << "trial " << trial;
        }
    }
    // Every outcome well represented.
    EXPECT_GT(solutions, 300);
    EXPECT_GT(indeterminate, 100);
    EXPECT_GT(incompatible, 100);
}

} // namespace

// The run's other arithmetics: t-digit decimals (their readings, operations
// and texts) and binary64 in every operation, held to a plain C loop.

#include "dialogue/ArithmeticTexts.h"
#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"
#include "solver/Arithmetic.h"
#include "solver/BitCast.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace {

// The format carries both settings of a run: t significant digits, and either rounding with ties
// away from zero or, when chop is set, cutting toward zero.
TDecimalArithmetic Decimal(int t, bool chop = false) { return {TDecimalFormat(t, chop)}; }

// AppendValueText adds to the string it is given, so out starts empty and the result is the
// value's text alone.
std::string Text(const TDecimalArithmetic& arith, TDecimal v, const char* sep = ",")
{
    std::string out;
    AppendValueText(arith, out, v, sep);
    return out;
}

// A text read at t digits, and its text back; "overflow" for the range's error.
std::string ReadBack(int t, bool chop, const char* text)
{
    // One arithmetic both reads and writes, so the text that comes back shows the digits the
    // reading kept.
    const TDecimalArithmetic arith = Decimal(t, chop);
    try {
        return Text(arith, ReadValue(arith, text, ","));
    } catch (const EOverflow&) {
        // An EConvertError is not caught here: a text that is refused escapes and fails the test
        // instead of passing as some value.
        return "overflow";
    }
}

TEST(DecimalArithmetic, ReadingsRoundTheTextOnce)
{
    // The range is judged after rounding, which the rows near its ends pin down.
    // 2,22507385850725E-308 at 14 digits becomes 2,2250738585073E-308 and stays, while
    // 2,22507385850729E-308 chopped becomes 2,2250738585072E-308, just under the smallest normal
    // 2,2250738585072014E-308, and reads as 0. At the top, 1,797693134862315E308 at 15 digits
    // rounds to 1,79769313486232E308, above the largest binary64, and overflows.
    struct TRow {
        const char* name;
        int t;
        bool chop;
        const char* text;
        const char* expected;
    } rows[] = {
        {"the exact decimal, not its binary64 2.67499..", 3, false, "2,675", "2,68"},
        {"a tie goes away from zero", 2, false, "2,25", "2,3"},
        {"a tie of a negative too", 2, false, "-2,25", "-2,3"},
        {"a tie whose even neighbour is below", 2, false, "2,45", "2,5"},
        {"below the tie", 2, false, "2,2499999999999999999", "2,2"},
        {"chopping a positive", 2, true, "2,29", "2,2"},
        {"chopping a negative goes toward zero", 2, true, "-2,29", "-2,2"},
        {"a carry into a new digit", 4, false, "9,9996", "10,00"},
        {"chopping never carries", 4, true, "9,9999", "9,999"},
        {"digits as typed beyond the 19 a binary64 shows", 15, false, "0,1000000000000005", "0,100000000000001"},
        {"a text RealFromText scales in extended", 4, false, "  +1234,5e-2 ", "12,35"},
        {"the largest 15-digit value in range", 15, false, "1,79769313486231E308", "1,79769313486231E308"},
        {"rounded above the largest binary64", 15, false, "1,797693134862315E308", "overflow"},
        {"chopped to the largest 14 digits", 14, true, "1,79769313486239E308", "1,7976931348623E308"},
        {"a text past the range", 4, false, "1E309", "overflow"},
        {"just above the smallest normal binary64", 14, false, "2,2250738585073E-308", "2,2250738585073E-308"},
        {"just below it: no subnormals", 14, false, "2,2250738585072E-308", "0"},
        {"rounded up into the range", 14, false, "2,22507385850725E-308", "2,2250738585073E-308"},
        {"chopped out of it", 14, true, "2,22507385850729E-308", "0"},
        {"far below", 4, false, "1E-400", "0"},
        {"minus zero is zero", 4, false, "-0", "0"},
    };
    // EXPECT rather than ASSERT, so a failing row is reported by its name and the rows after it
    // still run.
    for (const TRow& row : rows)
        EXPECT_EQ(ReadBack(row.t, row.chop, row.text), row.expected) << row.name;
}

// The texts RealFromText refuses are refused in every arithmetic, with its message.
TEST(DecimalArithmetic, RefusalsAreTheProgramsOwn)
{
    // 1E5000 is refused as a text with EConvertError, unlike 1E309 above, which is read and then
    // overflows. 1.5 is refused because the separator passed is a comma.
    for (const char* text : {"1E5000", "", "x", "1,5 5", "1.5"}) {
        SCOPED_TRACE(text);
        std::string message;
        // The wanted message is taken from RealFromText itself, so rewording it there needs no
        // change here.
        try {
            RealFromText(text, ",");
        } catch (const EConvertError& e) {
            message = e.Message();
        }
        // If RealFromText accepted the text there would be no message to hold the others to, so
        // the test stops here.
        ASSERT_NE(message, "");
        // The unary plus turns both captureless lambdas into plain function pointers. Without it
        // they have two different types and the braced list has no common element type.
        for (const auto& read : {+[](const char* t) { ReadValue(Decimal(4), t, ","); },
                                 +[](const char* t) { ReadValue(TBinary64Arithmetic{}, t, ","); }}) {
            try {
                read(text);
                // Reached when read returns without throwing. An exception other than
                // EConvertError leaves the loop and fails the test too.
                ADD_FAILURE() << "accepted";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), message);
            }
        }
    }
}

TEST(DecimalArithmetic, TextsKeepTheTrailingZeros)
{
    // A value is digits × 10^exponent, and nonzero digits fill all t places: {1250, -2} is 12,50.
    // The rows mark where the form changes. {1688, 0} is plain but {1688, 1} takes an exponent,
    // since its last kept digit is no longer the units; {-2000, -7} is plain with its first digit
    // at 10^-4, but {5000, -8} at 10^-5 takes an exponent.
    struct TRow {
        int t;
        TDecimal value;
        const char* expected;
    } rows[] = {
        {4, {1250, -2}, "12,50"},      {4, {9994, -4}, "0,9994"},      {4, {1000, -2}, "10,00"},
        {4, {1000, -3}, "1,000"},      {4, {1688, 0}, "1688"},         {4, {1688, 1}, "1,688E4"},
        {4, {4000, -6}, "0,004000"},   {4, {-2000, -7}, "-0,0002000"}, {4, {5000, -8}, "5,000E-5"},
        {3, {123, 5}, "1,23E7"},       {4, {0, 0}, "0"},               {2, {-99, 306}, "-9,9E307"},
        {15, {179769313486231, 294}, "1,79769313486231E308"},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(Text(Decimal(row.t), row.value), row.expected) << row.expected;
    // The separator comes from the caller; the digits and zeros stay the same.
    EXPECT_EQ(Text(Decimal(4), {1250, -2}, "."), "12.50");
}

TEST(DecimalArithmetic, OperationsRoundTheirExactResult)
{
    // Operands pass through the same t-digit reading as a run's input, so a row's x and y must fit
    // in t digits or they are rounded before the operation.
    const auto read = [](const TDecimalArithmetic& arith, const char* text) { return ReadValue(arith, text, ","); };
    // The chopped rows show that the exact result is what gets rounded: 1000 - 1E-20 is 999,99..,
    // which cuts to 999,9, though the operand lies far below the last digit. A sum is written as
    // subtracting a negative y. Past the top of the range the operation throws; below the bottom
    // it gives 0.
    struct TRow {
        const char* name;
        int t;
        bool chop;
        char operation;
        const char* x;
        const char* y;
        const char* expected;
    } rows[] = {
        {"a quotient", 4, false, '/', "2", "3", "0,6667"},
        {"a quotient chopped", 4, true, '/', "2", "3", "0,6666"},
        {"a negative quotient chopped toward zero", 4, true, '/', "-2", "3", "-0,6666"},
        {"the exercise's multiplier", 4, false, '/', "0,423", "0,004", "105,8"},
        {"a product", 4, false, '*', "105,8", "15,73", "1664"},
        {"a product's tie away from zero", 2, false, '*', "1,5", "-1,5", "-2,3"},
        {"a difference that cancels", 4, false, '-', "15,77", "15,73", "0,04000"},
        {"a difference to zero", 4, false, '-', "1,234", "1,234", "0"},
        {"a difference far below the last digit", 4, false, '-', "1000", "1E-20", "1000"},
        {"the same chopped drops a digit", 4, true, '-', "1000", "1E-20", "999,9"},
        {"a sum far below the last digit chopped", 4, true, '-', "1000", "-1E-20", "1000"},
        {"just beyond the aligned digits", 4, true, '-', "1000", "0,0001", "999,9"},
        {"a product past the range", 4, false, '*', "1E200", "1E200", "overflow"},
        {"a quotient below the smallest normal", 4, false, '/', "1E-300", "1E100", "0"},
    };
    for (const TRow& row : rows) {
        const TDecimalArithmetic arith = Decimal(row.t, row.chop);
        const TDecimalFormat& f = arith.format;
        const TDecimal x = read(arith, row.x), y = read(arith, row.y);
        std::string got;
        try {
            // A character other than / and * falls through to Subtract, so a row for a new
            // operation needs its own branch here.
            got = Text(arith, row.operation == '/'   ? f.Divide(x, y)
                              : row.operation == '*' ? f.Multiply(x, y)
                                                     : f.Subtract(x, y));
        } catch (const EOverflow&) {
            got = "overflow";
        }
        EXPECT_EQ(got, row.expected) << row.name;
    }
}

// Every 3-digit operand pair against exact integer arithmetic: the quotient,
// product and difference of x/100 and y/100, rounded both ways.
TEST(DecimalArithmetic, AgreesWithExactIntegersOnEveryThreeDigitPair)
{
    for (const bool chop : {false, true}) {
        const TDecimalFormat f(3, chop);
        // x runs 100, 107, .., 996 and y from -999 in steps of 13, which gives both signs of y and
        // both product widths.
        for (int x = 100; x < 1000; x += 7)
            for (int y = -999; y < 1000; y += 13) {
                // A nonzero TDecimal of this format holds three digits, so shorter y are left out.
                // That also keeps zero away from the divisions below.
                if (y > -100 && y < 100)
                    continue;
                const TDecimal dx{x, -2}, dy{y, -2};
                // x × y × 10^-4, exactly x × y.
                const TDecimal product = f.Multiply(dx, dy);
                const long long p = static_cast<long long>(x) * y;
                // Rounding works on the magnitude and the sign is put back at the end, so chopping
                // goes toward zero and a tie away from it.
                const long long ap = std::llabs(p);
                // p has 5 or 6 digits: keep 3.
                const long long scale = ap >= 100000 ? 1000 : 100;
                // For x = 996, y = -999, p is -995004: scale 1000 keeps 995 and the exponent
                // becomes -4 + 3 = -1, so -99,5. For x = 100, p is -99900: scale 100 keeps 999 at
                // exponent -2, so -9,99.
                long long kept = ap / scale;
                // Doubling the remainder tests for half without a fraction; >= sends the tie
                // itself upward.
                if (!chop && ap % scale * 2 >= scale)
                    ++kept;
                long long expected = kept;
                int exponent = -4 + (scale == 1000 ? 3 : 2);
                // Rounding 999 up gives 1000, four digits. It is stored as 100 with the exponent
                // one higher, the same value in three digits.
                if (expected == 1000) {
                    expected = 100;
                    ++exponent;
                }
                ASSERT_EQ(product, (TDecimal{p < 0 ? -expected : expected, exponent})) << x << " * " << y;
                // x - y at the same exponent: exact, then 3 digits.
                const long long d = x - y;
                // d can have four digits (996 + 999 = 1995), so a digit may have to go. Round
                // serves as the reference here and for the quotient; the product above is worked
                // out without it.
                const TDecimal difference = f.Subtract(dx, dy);
                const TDecimal expectedDifference = f.Round(d < 0, static_cast<std::uint64_t>(std::llabs(d)), -2);
                ASSERT_EQ(difference, expectedDifference) << x << " - " << y;
                // x / y: 10^6 x / y, its integer part and whether a remainder is left.
                const TDecimal quotient = f.Divide(dx, dy);
                // q has at least six digits (100 / 999 gives 100100), so the first dropped digit
                // is inside it. That digit alone decides both ways of rounding, since ties go away
                // from zero, and the fraction lost by the integer division cannot change the
                // result.
                const long long q = 1000000LL * x / std::llabs(y);
                ASSERT_EQ(quotient, f.Round(y < 0, static_cast<std::uint64_t>(q), -6)) << x << " / " << y;
            }
    }
}

// Random operands of every width, exponents near and far apart and near the
// range's ends, against the exact result rounded through its digit string
// (FromExact), which shares nothing with the operations' 64-bit paths.
TEST(DecimalArithmetic, AgreesWithTheExactResultOnRandomOperands)
{
    // The fixed seed gives the same operands on every run, so a failing trial can be repeated.
    std::mt19937_64 random(34);
    // x - y, x × y and x / y exactly (the quotient to 40 digits more than
    // it needs, which cannot move a first dropped digit).
    const auto difference = [&](TExactDecimal x, TExactDecimal y) {
        // Both operands are brought to the smaller exponent, so neither power of ten is negative
        // and the subtraction stays in integers: 12e-1 - 5e-3 becomes (1200 - 5)e-3.
        const std::int64_t e = std::min(x.exponent, y.exponent);
        return TExactDecimal{x.digits * ExactPowerOfTen(x.exponent - e) - y.digits * ExactPowerOfTen(y.exponent - e), e};
    };
    for (int trial = 0; trial < 100000; ++trial) {
        // t runs from 2 to 15.
        const int t = 2 + static_cast<int>(random() % 14);
        const bool chop = random() % 2 == 1;
        const TDecimalFormat f(t, chop);
        const auto operand = [&] {
            // unit is the smallest t-digit number; adding less than 9 × unit stays below 10 ×
            // unit, so digits has exactly t digits.
            const std::int64_t unit = static_cast<std::int64_t>(std::pow(10.0, t - 1));
            auto digits = unit + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(9 * unit));
            if (random() % 8 == 0)
                digits = random() % 2 ? unit : 10 * unit - 1; // 10..0 and 99..9
            else if (random() % 4 == 0) // a few digits, then 50..0 or zeros: ties
                digits = digits / unit * unit + (random() % 2 ? unit / 2 : 0);
            // With spread 300 an operand still lies between about 1E-301 and 1E300, inside the
            // range, but products and quotients can leave it at either end.
            const int spread = random() % 16 == 0 ? 300 : 25;
            const auto exponent = static_cast<std::int32_t>(static_cast<int>(random() % (2 * spread + 1)) - spread - t);
            return TDecimal{random() % 2 ? -digits : digits, exponent};
        };
        const TDecimal x = operand(), y = operand();
        const auto expect = [&](const char* what, auto operation, const TExactDecimal& exact) {
            // An empty optional stands for EOverflow, so the range's error is compared like a
            // value.
            std::optional<TDecimal> got, wanted;
            try {
                got = operation();
            } catch (const EOverflow&) {
            }
            try {
                wanted = f.FromExact(exact);
            } catch (const EOverflow&) {
            }
            // Both sides must overflow or neither. ASSERT returns from this lambda alone, so after
            // a failure the remaining operations and trials still run.
            ASSERT_EQ(got.has_value(), wanted.has_value()) << what << " t " << t << " chop " << chop;
            if (got) {
                ASSERT_EQ(*got, *wanted) << what << " t " << t << " chop " << chop << ": " << x.digits << "e"
                                         << x.exponent << ", " << y.digits << "e" << y.exponent;
            }
        };
        expect("-", [&] { return f.Subtract(x, y); }, difference(ExactOf(x), ExactOf(y)));
        // Two 15-digit numbers multiply to as many as 30 digits, more than 64 bits hold, so the
        // digits are widened before the product.
        expect("*", [&] { return f.Multiply(x, y); }, TExactDecimal{TExactInteger(x.digits) * y.digits, std::int64_t{x.exponent} + y.exponent});
        // The 40 extra digits are taken back in the exponent. y.digits is at least unit in
        // magnitude, so the division is defined.
        expect("/", [&] { return f.Divide(x, y); },
               TExactDecimal{TExactInteger(x.digits) * ExactPowerOfTen(40) / y.digits, std::int64_t{x.exponent} - y.exponent - 40});
    }
}

TEST(DecimalArithmetic, MagnitudesComparedExactly)
{
    // The sign is ignored: 1,001 against 1,000.
    EXPECT_TRUE(MagnitudeGreater(TDecimal{-1001, -3}, TDecimal{1000, -3}));
    // Equal magnitudes are not greater. The pivot searches rely on this to keep the first among
    // equals.
    EXPECT_FALSE(MagnitudeGreater(TDecimal{-1000, -3}, TDecimal{1000, -3}));
    // 1,000 against 0,9999: comparing the digits alone, 1000 with 9999, would give the wrong
    // answer.
    EXPECT_TRUE(MagnitudeGreater(TDecimal{1000, -3}, TDecimal{9999, -4}));
    EXPECT_TRUE(MagnitudeGreater(TDecimal{1, 0}, TDecimal{0, 0}));
    // Zero has the higher exponent here, so a comparison by exponent first must treat zero apart.
    EXPECT_FALSE(MagnitudeGreater(TDecimal{0, 0}, TDecimal{1, -300}));
}

// A binary64 reading is the text's exact decimal rounded once, as strtod rounds
// it: every text of the corpus that both read, bit for bit, signed zeros too.
TEST(Binary64Arithmetic, ReadingsAsStrtodReadsThem)
{
    // GAUSS_CORPUS names another corpus; the default path is relative to the directory the test is
    // run from.
    const std::string path = std::getenv("GAUSS_CORPUS") ? std::getenv("GAUSS_CORPUS") : "tests/data/number-strings.txt";
    std::ifstream corpus(path);
    ASSERT_TRUE(corpus) << path << " not found";
    int compared = 0;
    for (std::string text; std::getline(corpus, text);) {
        char* end = nullptr;
        const double expected = std::strtod(text.c_str(), &end);
        std::optional<double> read;
        try {
            read = ReadValue(TBinary64Arithmetic{}, text, ".");
        } catch (const EConvertError&) {
            continue;
        } catch (const EOverflow&) {
            // Where the reading overflows, strtod must have returned an infinity.
            EXPECT_TRUE(std::isinf(expected)) << text;
            continue;
        }
        if (end == text.c_str())
            continue; // "." and the like, which strtod does not read
        // Comparing bits tells -0 from 0, which == on doubles would not.
        EXPECT_EQ(BitCast<std::uint64_t>(*read), BitCast<std::uint64_t>(expected)) << text;
        ++compared;
    }
    // Texts are skipped in several places above; this keeps the test from passing with little or
    // nothing compared.
    EXPECT_GT(compared, 10000);
    EXPECT_TRUE(std::signbit(ReadValue(TBinary64Arithmetic{}, "-0", ".")));
}

// binary64 in every operation: the reduction and the solution of a plain loop
// in double, compiled here with -ffp-contract=off like the program, bit for bit.
struct TPlainSystem {
    // 0-based, unlike the solver's state. The order must not exceed 8, the size of the arrays.
    int n = 0;
    double a[8][8] = {};
    double b[8] = {}, x[8] = {};
};

// Bit-for-bit agreement needs the same operations in the same order as Eliminate and
// BackSubstituteOnly, so a change to the order of rounding there must be matched here.
void PlainSolve(TPlainSystem& s, bool partial)
{
    const int n = s.n;
    for (int k = 0; k < n - 1; ++k) {
        if (partial) {
            int p = k;
            for (int r = k + 1; r < n; ++r)
                if (std::fabs(s.a[r][k]) > std::fabs(s.a[p][k]))
                    p = r;
            if (p != k) {
                // Columns left of k stay where they are, as in ExchangeRows. The leftovers there
                // are compared as well, so exchanging them would break the agreement.
                for (int l = k; l < n; ++l)
                    std::swap(s.a[p][l], s.a[k][l]);
                std::swap(s.b[p], s.b[k]);
            }
        }
        for (int r = k + 1; r < n; ++r) {
            if (s.a[k][k] == 0)
                continue;
            // q is taken before the loop, whose first step, c = k, overwrites a[r][k]. That entry
            // is computed, not set to 0, because its leftover is compared.
            const double q = s.a[r][k] / s.a[k][k];
            s.b[r] = s.b[r] - q * s.b[k];
            for (int c = k; c < n; ++c)
                s.a[r][c] = s.a[r][c] - q * s.a[k][c];
        }
    }
    for (int k = n - 1; k >= 0; --k) {
        if (s.a[k][k] == 0)
            continue;
        s.x[k] = s.b[k];
        // Subtracting from the last column inward fixes which partial results get rounded; the
        // other direction could change the last bits.
        for (int i = n - 1; i > k; --i)
            s.x[k] = s.x[k] - s.x[i] * s.a[k][i];
        s.x[k] = s.x[k] / s.a[k][k];
    }
}

TEST(Binary64Arithmetic, EveryOperationAsAPlainCLoop)
{
    std::mt19937_64 random(20270104);
    std::uniform_real_distribution<double> entry(-10, 10);
    // Small integers over 3 make zeros and equal magnitudes common, so zero pivots and ties in the
    // pivot search come up, which the continuous entries hardly produce.
    std::uniform_int_distribution<int> order(2, 8), small(-3, 3);
    int differentFromX87 = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const bool partial = trial % 2 == 1;
        TPlainSystem plain;
        plain.n = order(random);
        TSolverStateOf<double> s, x87;
        s.n = plain.n;
        for (int i = 0; i < plain.n; ++i) {
            // One double goes to both systems, shifted by one index, so they start bit for bit
            // equal.
            for (int j = 0; j < plain.n; ++j)
                s.a(i + 1, j + 1) = plain.a[i][j] = trial % 3 == 0 ? small(random) / 3.0 : entry(random);
            s.b[i + 1] = plain.b[i] = entry(random);
        }
        // The copy has to come before the reduction, which overwrites a and b in place.
        x87 = s;
        PlainSolve(plain, partial);
        const TPivoting pivoting = partial ? TPivoting::Partial : TPivoting::None;
        EliminateForward(s, TBinary64Arithmetic{}, pivoting);
        BackSubstituteOnly(s, TBinary64Arithmetic{});
        EliminateForward(x87, TX87Arithmetic{}, pivoting);
        BackSubstituteOnly(x87, TX87Arithmetic{});
        for (int i = 0; i < plain.n; ++i) {
            // The whole matrix is compared, including what elimination leaves below the diagonal.
            for (int j = 0; j < plain.n; ++j)
                ASSERT_EQ(BitCast<std::uint64_t>(s.a(i + 1, j + 1)), BitCast<std::uint64_t>(plain.a[i][j]))
                    << "trial " << trial << " a[" << i + 1 << "," << j + 1 << "]";
            ASSERT_EQ(BitCast<std::uint64_t>(s.b[i + 1]), BitCast<std::uint64_t>(plain.b[i])) << trial;
            // With a zero on the diagonal there is no single solution to compare. Otherwise x[i +
            // 1] matches plain.x[i] directly, because neither strategy used here exchanges
            // columns.
            if (s.ZeroPivotCount == 0) {
                ASSERT_EQ(BitCast<std::uint64_t>(s.x[i + 1]), BitCast<std::uint64_t>(plain.x[i])) << trial;
            }
            differentFromX87 += s.x[i + 1] != x87.x[i + 1];
        }
    }
    // The two arithmetics do differ: the test would not see binary64 done in x87.
    EXPECT_GT(differentFromX87, 100);
}

} // namespace

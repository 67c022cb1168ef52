// The integer and real texts and the two conversions from text.

#include "ExtendedHex.h"
#include "ExtendedQueries.h"
#include "ReadingModel.h"
#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

class NumberTextTest : public ::testing::Test {
protected:
    void SetUp() override { SetExtendedControlWord(); }
};


double Below(double v) { return std::nextafter(v, 0.0); }

struct TRealTextCase {
    const char* name;
    double value;
    const char* sep;
    const char* text;
};

const TRealTextCase RealTexts[] = {
    {"tenth", 0.1, ".", "0.1"},
    {"third", 1.0 / 3, ".", "0.333333333333333"},
    {"two_thirds_rounds_up", 2.0 / 3, ".", "0.666666666666667"},
    {"negative_half", -0.5, ".", "-0.5"},
    {"zero", 0.0, ".", "0"},
    {"negative_zero", -0.0, ".", "0"},
    {"fixed_smallest_0.0001", 0.0001, ".", "0.0001"},
    {"exponent_largest_0.00001", 0.00001, ".", "1E-5"},
    {"fixed_0.001", 0.001, ".", "0.001"},
    {"tiny", 1e-20, ".", "1E-20"},
    {"hundred", 100, ".", "100"},
    {"fixed_largest_15_digits", 123456789012345, ".", "123456789012345"},
    {"exponent_smallest_1E15", 1e15, ".", "1E15"},
    {"sixteen_digits_rounded", 1234567890123456, ".", "1.23456789012346E15"},
    {"eighteen_digits_typed", 123456789012345678.0, ".", "1.23456789012346E17"},
    {"large", 2.5e300, ".", "2.5E300"},
    {"largest_below_one_carries", Below(1.0), ".", "1"},
    {"exact_half_in_16th_digit_rounds_away", 100000000000000.5, ".", "100000000000001"},
    {"carry_into_exponent_form", 999999999999999.9, ".", "1E15"},
    {"two_to_minus_67", 0x1p-67, ".", "6.7762635780344E-21"},
    {"largest_double", DBL_MAX, ".", "1.79769313486232E308"},
    {"smallest_normal", DBL_MIN, ".", "2.2250738585072E-308"},
    {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), ".", "4.94065645841247E-324"},
    {"negative_exponent_form", -1.5e-7, ".", "-1.5E-7"},
    {"comma_fixed", 1.5, ",", "1,5"},
    {"comma_fraction", 0.25, ",", "0,25"},
    {"comma_exponent_form", 1.5e20, ",", "1,5E20"},
    {"comma_integer_has_no_separator", 42, ",", "42"},
    {"two_byte_separator", 1.5, "\u066b", "1\u066b5"},
    {"four_byte_separator_longest_of_one_character", -1.23456789012345e-300, "\U0001F4A0", "-1\U0001F4A023456789012345E-300"},
    {"five_byte_separator_taken_whole", 12345678901234.5, "<sep>", "12345678901234<sep>5"},
};

TEST_F(NumberTextTest, RealTextTable)
{
    for (const auto& row : RealTexts)
        EXPECT_EQ(RealText(row.value, row.sep), row.text) << row.name;
}

// The exact decimal exponent from glibc's printf, which prints every digit of a
// binary64 exactly when asked for enough of them (767 significant digits at most).
int ExactDecimalExponent(double magnitude)
{
    static char text[1024];
    std::snprintf(text, sizeof text, "%.800e", magnitude);
    return std::atoi(std::strchr(text, 'e') + 1) + 1;
}

TEST_F(NumberTextTest, DecimalExponentIsExactAtEveryPowerOfTen)
{
    for (int k = -324; k <= 308; ++k) {
        const double nearest = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        if (nearest == 0)
            continue;
        for (const double v : {Below(nearest), nearest, std::nextafter(nearest, INFINITY)})
            ASSERT_EQ(DecimalExponent(v), ExactDecimalExponent(v)) << "near 1e" << k << ": " << DoubleHex(v);
    }
}

TEST_F(NumberTextTest, DecimalExponentIsExactOnRandomBitPatterns)
{
    std::mt19937_64 random(20261222);
    for (int trial = 0; trial < 20000; ++trial) {
        double v = 0;
        const std::uint64_t bits = random() & 0x7fffffffffffffffull;
        std::memcpy(&v, &bits, sizeof v);
        if (v == 0 || !std::isfinite(v))
            continue;
        ASSERT_EQ(DecimalExponent(v), ExactDecimalExponent(v)) << DoubleHex(v);
    }
}

TEST_F(NumberTextTest, IntegerText)
{
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(50), "50");
    EXPECT_EQ(IntegerText(-7), "-7");
    EXPECT_EQ(IntegerText(INT32_MIN), "-2147483648");
}

struct TIntegerCase {
    const char* text;
    std::int32_t value;
};

const TIntegerCase AcceptedIntegers[] = {
    {"0", 0},
    {"03", 3},
    {"   3", 3},
    {"+5", 5},
    {"-5", -5},
    {"2147483647", INT32_MAX},
    {"-2147483648", INT32_MIN},
    {"0002147483647", INT32_MAX},
    {"$A", 10},
    {"x1f", 31},
    {"X1F", 31},
    {"0x10", 16},
    {"0X10", 16},
    {"$FFFFFFFF", -1},
    {"$7FFFFFFF", INT32_MAX},
    {"$80000000", INT32_MIN},
    {"-$80000000", INT32_MIN},
    {"-$FFFFFFFF", 1},
    {"$000000001", 1},
    {" -$a", -10},
};

TEST_F(NumberTextTest, IntegerFromTextAccepts)
{
    for (const auto& row : AcceptedIntegers)
        EXPECT_EQ(IntegerFromText(row.text), row.value) << '"' << row.text << '"';
}

const char* const RejectedIntegers[] = {
    "", " ", "3 ", "+", "-", "- 3", "+-3", "2147483648", "-2147483649", "99999999999999999999",
    "$", "0x", "x", "-$", "$G", "$100000000", "1.5", "1e3", "abc", "\t3", "3\n", "0x 1", "$-1",
};

TEST_F(NumberTextTest, IntegerFromTextRejectsWithTheTextEchoed)
{
    for (const char* text : RejectedIntegers) {
        try {
            IntegerFromText(text);
            ADD_FAILURE() << '"' << text << "\" was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "''" + std::string(text) + "'' is not a valid integer value");
        }
    }
}

struct TRealCase {
    const char* name;
    const char* text;
    const char* sep;
    TExtended value;
};

const TRealCase AcceptedReals[] = {
    {"integer", "2", ".", 2},
    {"fraction", "1.5", ".", 1.5},
    {"comma_fraction", "1,5", ",", 1.5},
    {"tenth_one_division", "0.1", ".", TExtended(1) / 10},
    {"blanks_both_sides", "  1.5  ", ".", 1.5},
    {"plus", "+2", ".", 2},
    {"lone_separator", ".", ".", 0},
    {"lone_comma", ",", ",", 0},
    {"trailing_separator", "3.", ".", 3},
    {"leading_separator", ".5", ".", 0.5},
    {"bare_E", "1E", ".", 1},
    {"bare_E_with_sign", "1e+", ".", 1},
    {"exponent", "1E5", ".", 100000},
    {"negative_exponent", "1e-5", ".", TExtended(1) / 100000},
    {"fraction_and_exponent", "2.5E3", ".", 2500},
    {"eighteen_digits_exact", "123456789012345678", ".", TExtended(std::uint64_t{123456789012345678})},
    {"beyond_binary64_not_extended", "1E309", ".", TExtended(1e21) * PowerOfTenThirtyTwos(9)},
    {"exponent_reading_stops_at_500", "1E500", ".", TExtended(1e20) * PowerOfTenThirtyTwos(15)},
    {"exponent_leading_zeros", "1E0500", ".", TExtended(1e20) * PowerOfTenThirtyTwos(15)},
    {"underflow_gives_zero", "1E-4999", ".", 0},
    {"two_byte_separator", "1\u066b5", "\u066b", 1.5},
    {"eight_digits_together", "12345678.87654321", ".", TExtended(std::uint64_t{1234567887654321}) / 100000000},
    {"largest_below_2_to_64_exact", "18446744073709551615", ".", TExtended(UINT64_MAX)},
    {"first_step_past_2_to_64_rounds", "18446744073709551619", ".", TExtended(std::uint64_t{1844674407370955161}) * 10 + 9},
};

TEST_F(NumberTextTest, RealFromTextAccepts)
{
    for (const auto& row : AcceptedReals) {
        const TExtended value = RealFromText(row.text, row.sep);
        EXPECT_EQ(value, row.value) << row.name << ": " << ExtendedHex(value) << " vs " << ExtendedHex(row.value);
    }
    const TExtended negativeZero = RealFromText("-0", ".");
    EXPECT_EQ(negativeZero, 0);
    EXPECT_TRUE(SignBit(negativeZero));
}

TEST_F(NumberTextTest, RealFromTextIsNotCorrectlyRounded)
{
    // Each digit is accumulated in extended and the scale applied afterwards, so a
    // long fraction is rounded many times; the correctly rounded value (worked
    // out with exact rationals) is one unit in the 64th bit away.
    const TExtendedParts read = ExtendedParts(RealFromText("0.12345678901234567890123456789", "."));
    EXPECT_EQ(read, (TExtendedParts{false, 16383 - 4, 0xFCD6E9BA37B2F8E1u}));
    const TExtendedParts correctlyRounded{false, 16383 - 4, 0xFCD6E9BA37B2F8E2u};
    EXPECT_NE(read, correctlyRounded);
}

// Every text of up to four bytes over an alphabet that reaches each branch of
// the reading (digits, both separators, signs, exponent letters, a blank, a
// byte just outside the digits), then random longer ones, against the rule
// written the plain way; under separators of one byte, of two, and ones the
// rule also gives other roles (a letter of the exponent, a sign, a blank).
// The bits must agree, the sign of a zero included.
TEST_F(NumberTextTest, RealFromTextReadsAsTheRulePlainlyWritten)
{
    const std::string alphabet = "0159.,-+eE :";
    const char* const separators[] = {".", ",", "e", "-", " ", "\u066b"};
    int failures = 0;
    const auto check = [&failures](const std::string& text, const char* sep) {
        const std::optional<TExtended> expected = ModelReading(text, sep);
        std::optional<TExtended> read;
        try {
            read = RealFromText(text, sep);
        } catch (const EConvertError&) {
        }
        const bool same = read.has_value() == expected.has_value() &&
                          (!read || ExtendedParts(*read) == ExtendedParts(*expected));
        if (!same && ++failures <= 10)
            ADD_FAILURE() << "'" << text << "' under '" << sep << "': " << (read ? ExtendedHex(*read) : "rejected")
                          << ", the rule gives " << (expected ? ExtendedHex(*expected) : "rejected");
    };
    std::string text;
    const auto every = [&](auto&& self, std::size_t length) -> void {
        for (const char* sep : separators)
            check(text, sep);
        if (length == 4)
            return;
        for (const char ch : alphabet) {
            text.push_back(ch);
            self(self, length + 1);
            text.pop_back();
        }
    };
    every(every, 0);

    // Longer texts: random bytes of the alphabet, mostly digits, and numbers
    // in the rule's shape with 0 to 21 digits on either side of the separator
    // and exponents of 0 to 4 digits, so that runs of eight, 18 and 19 digits
    // in all, and every exponent length come up.
    std::mt19937 random(7);
    const std::string weighted = alphabet + "0123456789012345678901234567890123456789";
    const auto digits = [&random](std::size_t count) {
        std::string run;
        while (run.size() < count)
            run.push_back(static_cast<char>('0' + random() % 10));
        return run;
    };
    for (int k = 0; k < 20000; ++k) {
        text.clear();
        for (std::size_t length = 5 + random() % 22; text.size() < length;)
            text.push_back(weighted[random() % weighted.size()]);
        for (const char* sep : separators)
            check(text, sep);
        for (const char* sep : separators) {
            text = std::string(random() % 8 == 0 ? " " : "") + "+-"[random() % 2] + digits(random() % 22);
            if (random() % 4 != 0)
                text += sep + digits(random() % 22);
            if (random() % 2 == 0)
                text += std::string(1, "eE"[random() % 2]) + "+-"[random() % 2] + digits(random() % 5);
            check(random() % 3 == 0 ? text.substr(1) : text, sep);
        }
    }
    EXPECT_EQ(failures, 0);
}

struct TRejectedReal {
    const char* name;
    std::string text;
    const char* sep;
};

const TRejectedReal RejectedReals[] = {
    {"empty", "", "."},
    {"blank", " ", "."},
    {"lone_sign", "+", "."},
    {"starts_with_E", "E5", "."},
    {"word", "INF", "."},
    {"nan", "NaN", "."},
    {"dot_under_comma", "1.5", ","},
    {"comma_under_dot", "1,5", "."},
    {"digit_left_after_exponent_500", "1E5000", "."},
    {"beyond_extended", "1E4933", "."},
    {"digits_beyond_extended", std::string(5000, '9') + "E-4999", "."},
    {"blank_inside", "1 5", "."},
    {"two_signs", "--1", "."},
    {"fractional_exponent", "1e5.5", "."},
    {"hex", "0x10", "."},
    {"trailing_letter", "1x", "."},
    {"tab", "\t1", "."},
    {"sign_after_blank_after_sign", "- 1", "."},
    {"byte_after_nine_among_eight", "1234567:", "."},
    {"byte_before_zero_among_eight", "/2345678", "."},
};

TEST_F(NumberTextTest, RealFromTextRejectsWithTheTextEchoed)
{
    for (const auto& row : RejectedReals) {
        try {
            RealFromText(row.text, row.sep);
            ADD_FAILURE() << row.name << " was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "'" + row.text + "' is not a valid floating point value") << row.name;
        }
    }
}

// What a run makes of a typed text: the extended value read, then the echo of
// its binary64, or how it fails.
std::string Reading(const std::string& text)
{
    try {
        const TExtended value = RealFromText(text, ".");
        try {
            return ExtendedHex(value) + " " + RealText(StoreDouble(value), ".");
        } catch (const EOverflow&) {
            return ExtendedHex(value) + " overflow";
        }
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.what(), "'" + text + "' is not a valid floating point value");
        return "rejected";
    }
}

// tests/data/number-strings.read holds, line for line, the readings of the
// x87 build; every build must give the same bits and texts. To write it anew
// from an x87 build: GAUSS_WRITE_READINGS=1 build/test/tests/dialogue_tests
// --gtest_filter='*RealPrograms'.
TEST_F(NumberTextTest, RealFromTextOnNumberTextsFromRealPrograms)
{
    const std::string path = std::getenv("GAUSS_CORPUS") ? std::getenv("GAUSS_CORPUS") : "tests/data/number-strings.txt";
    const std::string readingsPath = path.substr(0, path.rfind('.')) + ".read";
    std::ifstream corpus(path);
    ASSERT_TRUE(corpus) << path << " not found";
    std::vector<std::string> readings;
    for (std::string text; std::getline(corpus, text);) {
        readings.push_back(Reading(text));
        // Close to the correctly rounded value wherever that is a normal binary64.
        const double nearest = std::strtod(text.c_str(), nullptr);
        if (readings.back() != "rejected" && std::isnormal(nearest)) {
            ASSERT_LE(Abs((RealFromText(text, ".") - nearest) / nearest), 1e-15) << text;
        }
    }

    if (std::getenv("GAUSS_WRITE_READINGS")) {
        std::ofstream out(readingsPath);
        for (const std::string& line : readings)
            out << line << '\n';
        return;
    }
    std::ifstream expected(readingsPath);
    ASSERT_TRUE(expected) << readingsPath << " not found";
    std::vector<std::string> lines;
    for (std::string line; std::getline(expected, line);)
        lines.push_back(line);
    ASSERT_EQ(readings.size(), lines.size()) << "the corpus and its readings differ in length";
    int mismatches = 0;
    for (std::size_t k = 0; k < lines.size() && mismatches < 20; ++k)
        if (readings[k] != lines[k]) {
            ADD_FAILURE() << "line " << k + 1 << ": expected " << lines[k] << ", got " << readings[k];
            ++mismatches;
        }
}

// The text is within half a unit in its 15th significant digit of the value:
// |text - v| <= 0.5 * 10^(E - 15), E the decade of v (10^(E-1) <= |v| < 10^E),
// measured on the extended value read back. The 16th digit is taken from 18
// digits that were themselves rounded, after scalings that are off by a few
// units in the 64th bit, so the text can be off by up to about 0.5006 units
// (0x1.6979a0b6fb5cep-633 scales to ...908499.5 exactly, which rounds to the
// even ...908500 and so up in the 15th digit); 0.501 units bounds that.
bool WithinHalfUnitInThe15thDigit(double v, TExtended read)
{
    const int E = DecimalExponent(std::fabs(v));
    return Abs(read - v) <= ScaleByPowerOfTen(TExtended(0.501), E - 15);
}

TEST_F(NumberTextTest, RealTextReadsBack)
{
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 20000; ++trial) {
        double v = 0;
        const std::uint64_t bits = random();
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v) || v == 0)
            continue;
        const std::string text = RealText(v, ".");
        ASSERT_TRUE(WithinHalfUnitInThe15thDigit(v, RealFromText(text, "."))) << DoubleHex(v) << " -> " << text;
    }
}

TEST_F(NumberTextTest, ReadBackBoundIsHalfAUnit)
{
    // 1.000000000000005 rounds up to 1.00000000000001, just under half a unit
    // away; 1.000000000000011 is within 1e-14 relative but more than half a unit.
    const double v = 1.000000000000005;
    EXPECT_EQ(RealText(v, "."), "1.00000000000001");
    EXPECT_EQ(RealText(0x1.6979a0b6fb5cep-633, "."), "3.96142261190909E-191"); // ...9084995 by its 18 digits
    EXPECT_TRUE(WithinHalfUnitInThe15thDigit(0x1.6979a0b6fb5cep-633, RealFromText("3.96142261190909E-191", ".")));
    EXPECT_TRUE(WithinHalfUnitInThe15thDigit(v, RealFromText("1.00000000000001", ".")));
    EXPECT_FALSE(WithinHalfUnitInThe15thDigit(v, RealFromText("1.000000000000011", ".")));
}

struct TReportCase {
    const char* message;
    const char* report;
};

const TReportCase Reports[] = {
    {"Floating point overflow", "Floating point overflow."},
    {"ends with a full stop.", "ends with a full stop."},
    {"ends with a blank ", "ends with a blank "},
    {"ends with a hyphen-", "ends with a hyphen-"},
    {"ends with a slash/", "ends with a slash/."},
    {"", "."},
    {"acaba em \u00e9", "acaba em \u00e9."},
};

TEST_F(NumberTextTest, ErrorReportText)
{
    for (const auto& row : Reports)
        EXPECT_EQ(ErrorReportText(row.message), row.report) << '"' << row.message << '"';
}

TEST_F(NumberTextTest, DecimalSeparatorOfTheLocale)
{
    EXPECT_EQ(DecimalSeparatorOf(","), ",");
    EXPECT_EQ(DecimalSeparatorOf("."), ".");
    EXPECT_EQ(DecimalSeparatorOf(""), ".");
    EXPECT_EQ(DecimalSeparatorOf(",,"), ".");
    EXPECT_EQ(DecimalSeparatorOf("\u066b"), "\u066b");
    // Not well-formed UTF-8: a byte that is no character, a lone lead byte.
    EXPECT_EQ(DecimalSeparatorOf("\xff"), ".");
    EXPECT_EQ(DecimalSeparatorOf("\xd9"), ".");
}

} // namespace

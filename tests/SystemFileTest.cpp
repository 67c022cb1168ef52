// A system read from a file the user chose, and the transcript written into
// one: CSV as spreadsheets write it, the refusals, the line ends.

#include "frontend/SystemFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using TAnswers = std::vector<std::string>;

struct TFileCase {
    const char* what;
    std::string bytes;
    const char* fileName;
    const char* sep;
    TAnswers answers;
};

void PrintTo(const TFileCase& c, std::ostream* os) { *os << c.what; }

class SystemFileTest : public ::testing::TestWithParam<TFileCase> {};

TEST_P(SystemFileTest, Answers)
{
    const TFileCase& c = GetParam();
    const TOpenedSystem opened = SystemFromFile(c.bytes, c.fileName, c.sep);
    EXPECT_EQ(opened.refusal, "");
    EXPECT_EQ(opened.answers, c.answers);
}

const TAnswers Order2 = {"2", "1", "2", "3", "4", "5", "6"};

INSTANTIATE_TEST_SUITE_P(
    Files, SystemFileTest,
    ::testing::Values(
        // The delimiter is the file's (the spreadsheets' own files are below).
        TFileCase{"csv_semicolon_under_a_comma", "1;2;5\r\n3;4;6\r\n", "s.csv", ",", Order2},
        TFileCase{"csv_comma_under_a_point", "1,2,5\n3,4,6\n", "s.csv", ".", Order2},
        TFileCase{"csv_semicolon_under_a_point", "1;2;5\n3;4;6\n", "s.csv", ".", Order2},
        TFileCase{"csv_a_quoted_semicolon_is_no_delimiter", "1,\"a;b\",5\n", "s.csv", ".", {"1", "a;b", "5"}},
        TFileCase{"csv_semicolon_before_tab", "1;2\t3;4\n", "s.csv", ".", {"1", "2\t3", "4"}},
        TFileCase{"csv_one_comma_a_line_under_a_comma", "2\n1,5\n", "s.csv", ",", {"2", "1,5"}},
        TFileCase{"csv_two_commas_in_one_line_under_a_comma", "2\n1,5\n1,2,5\n", "s.csv", ",",
                  {"2", "1", "5", "1", "2", "5"}},
        TFileCase{"csv_quoted_delimiter_kept", "\"0,5\";1;2\n", "s.csv", ",", {"0,5", "1", "2"}},
        TFileCase{"csv_quoted_delimiter_under_a_point", "\"1,5\",2\n", "s.csv", ".", {"1,5", "2"}},
        TFileCase{"csv_quoted_comma_under_a_comma", "\"1,5\"\n", "s.csv", ",", {"1,5"}},
        TFileCase{"csv_one_comma_and_a_quote_under_a_comma", "\"0,5\",1\n", "s.csv", ",", {"0,5", "1"}},
        TFileCase{"csv_doubled_quote", "\"a\"\"b\",2\n", "s.csv", ".", {"a\"b", "2"}},
        // Two rows of three, the break inside a cell (which the run then rejects).
        TFileCase{"csv_quoted_line_break_is_not_a_row", "1,\"2\n3\",5\n3,4,6\n", "s.csv", ".",
                  {"2", "1", "2\n3", "3", "4", "5", "6"}},
        TFileCase{"csv_bom_dropped", "\xEF\xBB\xBF" "1,2,5\n3,4,6\n", "s.csv", ".", Order2},
        TFileCase{"csv_last_row_without_a_line_end", "1,2,5\n3,4,6", "s.csv", ".", Order2},
        TFileCase{"csv_cr_alone", "1,2,5\r3,4,6\r", "s.csv", ".", Order2},
        TFileCase{"csv_empty_fields_kept", "1,,5\n3,4,6\n", "s.csv", ".", {"2", "1", "", "3", "4", "5", "6"}},
        TFileCase{"csv_order_row_with_empty_fields", "2,,\n1,2,5\n3,4,6\n", "s.csv", ".", Order2},
        TFileCase{"csv_blank_field_is_empty", "1, ,5\n3,4,6\n", "s.csv", ".", {"2", "1", "", "3", "4", "5", "6"}},
        TFileCase{"csv_rows_of_empty_fields_dropped", ",,\n1,2,5\n,,\n3,4,6\n\n", "s.csv", ".", Order2},
        TFileCase{"csv_name_in_capitals", "1,2,5\n3,4,6\n", "S.CSV", ".", Order2},
        // Any other name: the text a paste gives.
        TFileCase{"text_file_block", "2\n1 2 5\n3 4 6\n", "s.txt", ".", Order2},
        TFileCase{"text_file_tabs", "1\t2\t5\r\n3\t4\t6\r\n", "sistema", ".", Order2},
        TFileCase{"text_file_commas_are_no_cells", "1,2,5\n3,4,6\n", "s.txt", ".", {"1,2,5", "3,4,6"}},
        TFileCase{"text_file_bom_dropped", "\xEF\xBB\xBF" "2\n1 2 5\n3 4 6\n", "s.txt", ".", Order2},
        TFileCase{"text_file_one_value", "3", "s.txt", ".", {"3"}},
        TFileCase{"text_file_one_per_line", "1\n2\n3\n", "s.txt", ".", {"1", "2", "3"}}));

// What LibreOffice and Gnumeric write (tests/data/csv/README.md says how
// they were made), each file opened under both separators.
TEST(SpreadsheetFiles, TheDelimiterIsTheFiles)
{
    struct TCase {
        const char* file;
        TAnswers underComma, underPoint;
    };
    const TAnswers decimalComma = {"2", "1", "0,5", "3", "4", "5", "6"};
    const TAnswers decimalPoint = {"2", "1", "0.5", "3", "4", "5", "6"};
    const TAnswers integers = {"3", "1", "2", "3", "4", "5", "6", "7", "8", "10", "6", "15", "25"};
    const TCase cases[] = {
        {"libreoffice-pt_BR.csv", decimalComma, decimalComma},
        {"gnumeric-pt_BR.csv", decimalComma, decimalComma},
        {"libreoffice-pt_BR-semicolon.csv", decimalComma, decimalComma},
        {"libreoffice-en_US.csv", decimalPoint, decimalPoint},
        {"gnumeric-en_US.csv", decimalPoint, decimalPoint},
        {"libreoffice-integers.csv", integers, integers},
        {"libreoffice-pt_BR-one-column.csv", {"0,5", "1,25"}, {"0", "5", "1", "25"}},
        {"libreoffice-pt_BR-tab.csv", decimalComma, decimalComma},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(std::string(GAUSS_TEST_DATA "/csv/") + c.file, std::ios::binary);
        ASSERT_TRUE(in);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        for (const char* sep : {",", "."}) {
            const TOpenedSystem opened = SystemFromFile(bytes, c.file, sep);
            EXPECT_EQ(opened.refusal, "") << sep;
            EXPECT_EQ(opened.answers, *sep == ',' ? c.underComma : c.underPoint) << sep;
        }
    }
}

// Refused, and nothing starts: the box says which file and why.
TEST(SystemFileRefusals, ClearAndNamed)
{
    struct TCase {
        const char* what;
        std::string bytes;
        const char* fileName;
        const char* refusal;
    };
    const TCase cases[] = {
        {"empty", "", "s.txt", "O arquivo \u201cs.txt\u201d est\u00e1 vazio."},
        {"only a BOM", "\xEF\xBB\xBF", "s.csv", "O arquivo \u201cs.csv\u201d est\u00e1 vazio."},
        {"only line ends", "\r\n\n \t", "s.txt", "O arquivo \u201cs.txt\u201d est\u00e1 vazio."},
        {"csv of empty fields", ",,\n,\n", "s.csv", "O arquivo \u201cs.csv\u201d est\u00e1 vazio."},
        {"Latin-1", "1,5\xE9\n", "s.txt", "O arquivo \u201cs.txt\u201d n\u00e3o \u00e9 texto em UTF-8."},
        {"a cut sequence at the end", "1\n\xC3", "s.txt", "O arquivo \u201cs.txt\u201d n\u00e3o \u00e9 texto em UTF-8."},
        {"UTF-16", std::string("\xFF\xFE" "1\0\n\0", 6), "s.txt",
         "O arquivo \u201cs.txt\u201d n\u00e3o \u00e9 texto em UTF-8."},
        {"UTF-16LE without a BOM", std::string("1\0\n\0", 4), "s.csv", "O arquivo \u201cs.csv\u201d n\u00e3o \u00e9 texto."},
        {"a NUL", std::string("2\n1 2 5\n3 4\0 6\n", 15), "s.txt", "O arquivo \u201cs.txt\u201d n\u00e3o \u00e9 texto."},
        {"another C0 control", "1\x1b[2J\n", "s.txt", "O arquivo \u201cs.txt\u201d n\u00e3o \u00e9 texto."},
        {"a form feed", "1\f2\n", "s.txt", "O arquivo \u201cs.txt\u201d n\u00e3o \u00e9 texto."},
        {"one byte over 1 MiB", std::string(MaxSystemFileBytes + 1, '1'), "s.txt",
         "O arquivo \u201cs.txt\u201d tem mais de 1 MiB."},
        {"an open quote", "1,\"2\n3,4\n", "s.csv", "O arquivo \u201cs.csv\u201d tem aspas que n\u00e3o se fecham."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TOpenedSystem opened = SystemFromFile(c.bytes, c.fileName, ".");
        EXPECT_EQ(opened.refusal, c.refusal);
        EXPECT_TRUE(opened.answers.empty());
    }
    // 1 MiB itself is taken.
    EXPECT_EQ(SystemFromFile(std::string(MaxSystemFileBytes, '1'), "s.txt", ".").refusal, "");
    EXPECT_EQ(UnreadableFileText("s.txt", "Permission denied"),
              "O arquivo \u201cs.txt\u201d n\u00e3o p\u00f4de ser lido: Permission denied");
    EXPECT_EQ(SaveFailedText("gauss.txt", "No space left on device"),
              "A transcri\u00e7\u00e3o n\u00e3o p\u00f4de ser salva em \u201cgauss.txt\u201d: No space left on device");
}

TEST(TranscriptFileText, ThePlatformsLineEndsAndALastOne)
{
    EXPECT_EQ(TranscriptFileText("a\nb", "\n"), "a\nb\n");
    EXPECT_EQ(TranscriptFileText("a\nb", "\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(TranscriptFileText("a\r\nb\r\n", "\n"), "a\nb\n");
    EXPECT_EQ(TranscriptFileText("a\r\n  \r\n\r\nb", "\r\n"), "a\r\n  \r\n\r\nb\r\n"); // blank and empty lines kept
    EXPECT_EQ(TranscriptFileText("\u00e9 2", "\n"), "\u00e9 2\n");
    EXPECT_EQ(TranscriptFileText("", "\n"), "");
}

} // namespace

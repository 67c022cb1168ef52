// The small rules every front end shares: the title, the error report's text
// (whole, and as a box shows it), the pane's colours, the help.

#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"
#include "frontend/ApplicationTitle.h"
#include "frontend/ErrorReport.h"
#include "frontend/Help.h"
#include "frontend/PaneColours.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <stdexcept>
#include <string>

namespace {

TEST(TitleFromFileName, UpToTheFirstDotFirstCharacterAsItIs)
{
    const struct {
        const char* fileName;
        const char* title;
    } cases[] = {
        {"gauss", "gauss"},           {"Gauss.bin", "Gauss"},       {"GAUSS.EXE", "Gauss"},
        {"gauss.tar.gz", "gauss"},    {"gAUSS", "gauss"},           {".hidden", ""},
        {"", ""},                     {"\u00c9TUDE.html", "\u00c9tude"}, {"A\u00c7\u00c3O", "A\u00e7\u00e3o"},
        {"X\u00d7Y", "X\u00d7y"},     {"\u00e9Z", "\u00e9z"},       {"G\u0391\u03a3", "G\u0391\u03a3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleFromFileName(c.fileName), c.title) << c.fileName;
}

TEST(ErrorReportOf, EveryKindOfError)
{
    const auto report = [](auto thrown) { return ErrorReportOf(std::make_exception_ptr(thrown)); };
    EXPECT_EQ(report(std::bad_alloc()), "Out of memory.");
    EXPECT_EQ(report(std::runtime_error("Something odd")), "Something odd.");
    EXPECT_EQ(report(EConvertError(std::string("'a\0b' is not a valid integer value", 34))),
              std::string("'a\0b' is not a valid integer value.", 35));
    EXPECT_EQ(report(42), "Unknown exception.");
}

// A long answer's box: 300 characters of it and "…", counted in UTF-8
// characters, a cut never inside one; the pair either side of the limit.
TEST(BoxedAnswer, TheFirst300CharactersAndAnEllipsis)
{
    const std::string e = "\u00e9", euro = "\u20ac", clef = "\U0001d11e";
    const auto times = [](const std::string& s, std::size_t n) {
        std::string r;
        for (std::size_t k = 0; k < n; ++k)
            r += s;
        return r;
    };
    const struct {
        const char* name;
        std::string answer, boxed;
    } cases[] = {
        {"empty", "", ""},
        {"300_ascii", times("1", 300), times("1", 300)},
        {"301_ascii", times("1", 301), times("1", 300) + "\u2026"},
        {"300_two_byte", times(e, 300), times(e, 300)},
        {"301_two_byte", times(e, 301), times(e, 300) + "\u2026"},
        {"three_byte_at_the_cut", times("1", 299) + euro + euro, times("1", 299) + euro + "\u2026"},
        {"four_byte_at_the_cut", times("1", 300) + clef, times("1", 300) + "\u2026"},
        {"four_byte_last_kept", times("1", 299) + clef + "2", times("1", 299) + clef + "\u2026"},
        {"a_nul_byte_counts_as_one", times(std::string(1, '\0'), 301), times(std::string(1, '\0'), 300) + "\u2026"},
        {"1_MiB", times("9", 1 << 20), times("9", 300) + "\u2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxedAnswer(c.answer), c.boxed) << c.name;
}

// The box's report quotes the boxed answer where the whole report quotes the
// answer; every other error's text is the whole report's.
TEST(BoxedErrorReportOf, AQuotedAnswerCutTheRestWhole)
{
    const std::string longAnswer = std::string(299, '1') + "\u00e9\u00e9x";
    const auto thrown = [](auto convert) {
        try {
            convert();
        } catch (...) {
            return std::current_exception();
        }
        return std::exception_ptr();
    };
    const auto integer = thrown([&] { IntegerFromText(longAnswer); });
    const auto real = thrown([&] { RealFromText(longAnswer, "."); });
    EXPECT_EQ(ErrorReportOf(integer), "''" + longAnswer + "'' is not a valid integer value.");
    EXPECT_EQ(BoxedErrorReportOf(integer), "''" + std::string(299, '1') + "\u00e9\u2026'' is not a valid integer value.");
    EXPECT_EQ(ErrorReportOf(real), "'" + longAnswer + "' is not a valid floating point value.");
    EXPECT_EQ(BoxedErrorReportOf(real), "'" + std::string(299, '1') + "\u00e9\u2026' is not a valid floating point value.");
    const std::string shortAnswer(300, '1');
    EXPECT_EQ(BoxedErrorReportOf(thrown([&] { IntegerFromText(shortAnswer); })),
              "''" + shortAnswer + "'' is not a valid integer value.");
    const std::string longMessage(400, 'm');
    for (const auto& error : {std::make_exception_ptr(std::runtime_error(longMessage)),
                              std::make_exception_ptr(EConvertError(longMessage)), std::make_exception_ptr(42)})
        EXPECT_EQ(BoxedErrorReportOf(error), ErrorReportOf(error));
    std::string reported;
    RunReportingErrors([&] { IntegerFromText(longAnswer); }, [&](const std::string& text) { reported = text; });
    EXPECT_EQ(reported, BoxedErrorReportOf(integer));
}

// One text for the three front ends: a window's lines and the page's
// elements from the same blocks, the page's examples by their ids.
TEST(Help, TheWindowsTextAndThePagesSectionFromTheSameBlocks)
{
    const THelpBlock blocks[] = {{THelpBlock::TKind::Heading, "A & B", {}},
                                 {THelpBlock::TKind::Paragraph, "x < \"y\" > z", {}},
                                 {THelpBlock::TKind::Example, "1;2\n3 4", "Ex"},
                                 {THelpBlock::TKind::Example, "5", {}}};
    EXPECT_EQ(HelpPlainText(blocks, "\r\n"), "A & B\r\n\r\nx < \"y\" > z\r\n\r\n    1;2\r\n    3 4\r\n\r\n    5\r\n");
    EXPECT_EQ(HelpHtml(blocks), "<h3>A &amp; B</h3>\n<p>x &lt; &quot;y&quot; &gt; z</p>\n<pre id=\"Ex\">1;2\n3 4\n</pre>\n"
                                "<pre>5\n</pre>\n");
    EXPECT_EQ(HelpPlainText("\n"), HelpPlainText(HelpBlocks(), "\n"));
    EXPECT_EQ(HelpHtml(), HelpHtml(HelpBlocks()));

    // What it covers, each subject under its heading: the menu's items among them.
    std::set<std::string> headings, ids;
    for (const THelpBlock& block : HelpBlocks()) {
        if (block.kind == THelpBlock::TKind::Heading)
            headings.insert(std::string(block.text));
        if (!block.id.empty())
            ids.insert(std::string(block.id));
    }
    for (const char* heading : {"Mostrar as etapas", "Comparar com a aritm\u00e9tica exata",
                                "Op\u00e7\u00f5es da elimina\u00e7\u00e3o...", "Teclas"})
        EXPECT_TRUE(headings.contains(heading)) << heading;
    EXPECT_EQ(ids, (std::set<std::string>{"HelpPaste", "HelpCsvComma", "HelpCsvPoint", "HelpExample"}));
    const std::string text = HelpPlainText("\n");
    for (const char* said : {"Ctrl+O", "Ctrl+S", "F1", "Shift+F10", "Esc", "x[1]= 12,50", "x[2]= 0,9994",
                             "x[1]= 10,00", "x[2]= 1,000", "\u201c0,004 x1 + 15,73 x2 = 15,77; 0,423 x1 - 24,72 x2 = -20,49\u201d"})
        EXPECT_NE(text.find(said), std::string::npos) << said;
}

TEST(PaneColours, ContrastRatiosOfWcag)
{
    const TRgb black{0, 0, 0}, white{255, 255, 255}, lime{0, 255, 0};
    EXPECT_DOUBLE_EQ(ContrastRatio(black, white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(white, black), 21.0);
    EXPECT_NEAR(ContrastRatio(lime, black), 15.30, 0.01);
    EXPECT_NEAR(ContrastRatio(lime, white), 1.37, 0.01);
    EXPECT_NEAR(ContrastRatio(lime, TRgb{0xef, 0xf0, 0xf1}), 1.2, 0.05); // a dark theme's window text
}

TEST(PaneColours, LimeStaysReadable)
{
    const TRgb lime{0, 255, 0}, black{0, 0, 0};
    const struct {
        const char* name;
        TRgb background, expected;
    } cases[] = {
        {"light_theme_black", black, black},
        {"dark_grey_kept", {0x30, 0x30, 0x30}, {0x30, 0x30, 0x30}},
        {"dark_theme_light_grey", {0xef, 0xf0, 0xf1}, black},
        {"white", {255, 255, 255}, black},
        // Either side of 4.5:1: grey 0x61 gives 4.51, 0x62 gives 4.45.
        {"just_enough", {0x61, 0x61, 0x61}, {0x61, 0x61, 0x61}},
        {"just_too_light", {0x62, 0x62, 0x62}, black},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableBackground(c.background, lime), c.expected) << c.name;
}

} // namespace

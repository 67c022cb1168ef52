// What a user types at a Windows console: a line of only Ctrl+Z ends the
// input; every other line, Ctrl+Z bytes and all, is an answer.

#include "console/ConsoleHost.h"
#include "console/ConsoleIO.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// The lines a console gives, in order, then the end of the input.
class TTypedLines final : public TInput {
public:
    explicit TTypedLines(std::deque<std::string> lines) : lines_(std::move(lines)) {}
    bool ReadLine(std::string& line) override
    {
        if (lines_.empty())
            return false;
        line = lines_.front();
        lines_.pop_front();
        return true;
    }

private:
    std::deque<std::string> lines_;
};

std::vector<std::string> LinesRead(std::deque<std::string> typed)
{
    TTypedLines lines(std::move(typed));
    TConsoleWindowInput in(lines);
    std::vector<std::string> read;
    std::string line;
    while (in.ReadLine(line))
        read.push_back(line);
    return read;
}

TEST(ConsoleWindowInputTest, ALineOfOnlyCtrlZEndsTheInput)
{
    struct TCase {
        const char* name;
        std::deque<std::string> typed;
        std::vector<std::string> read;
    };
    const TCase cases[] = {
        {"Ctrl+Z, Enter", {"1", "\x1a\r", "2"}, {"1"}},
        {"Ctrl+Z, LF", {"1", "\x1a", "2"}, {"1"}},
        {"Ctrl+Z first", {"\x1a\r", "1"}, {}},
        {"two Ctrl+Z", {"1", "\x1a\x1a\r"}, {"1", "\x1a\x1a\r"}},
        {"Ctrl+Z after a character", {"1\x1a\r"}, {"1\x1a\r"}},
        {"Ctrl+Z before a character", {"\x1a" "1\r"}, {"\x1a" "1\r"}},
        {"Ctrl+Z and a blank", {"\x1a \r"}, {"\x1a \r"}},
        {"a blank line", {"\r", "1"}, {"\r", "1"}},
        {"no Ctrl+Z", {"1", "2"}, {"1", "2"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinesRead(c.typed), c.read);
    }
}

// Whole runs: Ctrl+Z where a run would read its order ends the program
// normally; inside a run it is "Cancel", as the end of any input is.
TEST(ConsoleWindowInputTest, CtrlZAtTheOrderOrInsideARun)
{
    struct TCase {
        const char* name;
        std::deque<std::string> typed;
        int status;
        std::string out;
        std::string err;
    };
    const TCase cases[] = {
        {"at the order", {"\x1a\r", "1", "2", "3"}, 0, "", ""},
        {"at b[1]", {"1", "2", "\x1a\r", "3"}, 1, "A ordem da matriz A: \u00e9 1\na[1,1]= 2\n",
         "'' is not a valid floating point value.\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetExtendedControlWord();
        SolverState = TSolverState{};
        TTypedLines lines(c.typed);
        TConsoleWindowInput in(lines);
        struct TText final : TOutput {
            std::string text;
            void Write(std::string_view more) override { text += more; }
            void Flush() override {}
        } out, err;
        EXPECT_EQ(RunConsole({}, in, out, err, false, "."), c.status);
        EXPECT_EQ(out.text, c.out);
        EXPECT_EQ(err.text, c.err);
    }
}

} // namespace

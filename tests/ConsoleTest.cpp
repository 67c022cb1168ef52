// The terminal front end's contract: answers a line each, runs until the input
// ends before a run, the first error ends the program.

#include "console/ConsoleHost.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

struct TResult {
    int status;
    std::string out;
    std::string err;
};

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExtendedControlWord();
        SolverState = TSolverState{};
    }

    static TResult Run(const std::string& input, std::vector<const char*> args = {}, bool terminal = false,
                       const std::string& localeSeparator = ".")
    {
        args.insert(args.begin(), "gauss-console");
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status = RunConsole(static_cast<int>(args.size()), args.data(), in, out, err, terminal,
                                      localeSeparator);
        return {status, out.str(), err.str()};
    }
};

const std::string OneByOne = "A ordem da matriz A: \u00e9 1\na[1,1]= 2\nb[1]= 3\na[1,1]= 2\n  \n\nb[1]= 3\n\nx[1]= 1.5\n";

TEST_F(ConsoleTest, RunsUntilTheInputEndsBeforeARun)
{
    const TResult r = Run("1\n2\n3\n1\n2\n3\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, OneByOne + OneByOne);
    EXPECT_EQ(r.err, "");
}

TEST_F(ConsoleTest, LineEnds)
{
    for (const char* input : {"1\r\n2\r\n3\r\n", "1\n2\n3", "1\r\n2\n3\r\n"}) {
        const TResult r = Run(input);
        EXPECT_EQ(r.status, 0) << input;
        EXPECT_EQ(r.out, OneByOne) << input;
    }
}

TEST_F(ConsoleTest, EmptyInputIsNoRun)
{
    const TResult r = Run("");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST_F(ConsoleTest, EndOfInputInsideARunIsCancel)
{
    const TResult r = Run("1\n2\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "A ordem da matriz A: \u00e9 1\na[1,1]= 2\n");
    EXPECT_EQ(r.err, "'' is not a valid floating point value.\n");
}

TEST_F(ConsoleTest, FirstErrorEndsTheProgram)
{
    const TResult r = Run("1\n2\n3\nzero\n1\n2\n3\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, OneByOne);
    EXPECT_EQ(r.err, "''zero'' is not a valid integer value.\n");
}

TEST_F(ConsoleTest, AnEmptyLineIsAnEmptyAnswer)
{
    const TResult r = Run("\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'''' is not a valid integer value.\n");
}

TEST_F(ConsoleTest, PromptsOnlyForATerminal)
{
    EXPECT_EQ(Run("1\n2\n3\n", {}, true).err, "Ordem: a[1,1]: b[1]: Ordem: ");
    EXPECT_EQ(Run("1\n2\n3\n", {}, false).err, "");
}

TEST_F(ConsoleTest, SeparatorFromTheLocaleOrTheArgument)
{
    const std::string comma = "A ordem da matriz A: \u00e9 1\na[1,1]= 1,5\n";
    EXPECT_EQ(Run("1\n1,5\n", {}, false, ",").out, comma);
    EXPECT_EQ(Run("1\n1,5\n", {"--decimal-separator", ","}).out, comma);
    EXPECT_EQ(Run("1\n1,5\n", {"--decimal-separator=,"}).out, comma);
    EXPECT_EQ(Run("1\n1.5\n", {"--decimal-separator", "."}, false, ",").out,
              "A ordem da matriz A: \u00e9 1\na[1,1]= 1.5\n");
    EXPECT_EQ(Run("1\n1.5\n", {"--decimal-separator", ","}).err, "'1.5' is not a valid floating point value.\n");
}

TEST_F(ConsoleTest, Arguments)
{
    const TResult help = Run("", {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: gauss-console", 0), 0u);

    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"--bogus"}, {"extra"}, {"--decimal-separator"}, {"--decimal-separator", ""},
          {"--decimal-separator", ",,"}, {"--decimal-separator", "5"}, {"--decimal-separator", "E"},
          {"--decimal-separator", " "}, {"--decimal-separator", "-"}}) {
        const TResult r = Run("1\n1\n1\n", args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("usage: gauss-console"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every seed of the whole-run fuzz corpus through the console under both
// separators, byte for byte against what the x87 build printed
// (tests/data/run-corpus/<seed>.out): the same digits and verdicts on every
// machine and with either extended type. To write them anew from an x87 build:
// GAUSS_WRITE_RUNS=1 build/test/tests/console_tests --gtest_filter='*FuzzCorpus*'.
TEST_F(ConsoleTest, FuzzCorpusOfWholeRunsPrintsWhatTheX87BuildPrints)
{
    const char* corpus = std::getenv("GAUSS_CORPUS");
    const std::filesystem::path tests =
        corpus ? std::filesystem::path(corpus).parent_path().parent_path() : std::filesystem::path("tests");
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(tests / "fuzz" / "corpus" / "run"))
        seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    ASSERT_FALSE(seeds.empty());

    for (const auto& seed : seeds) {
        std::string printed;
        for (const char* sep : {".", ","}) {
            SolverState = TSolverState{};
            const TResult r = Run(ReadFile(seed), {"--decimal-separator", sep});
            printed += "--- separator " + std::string(sep) + ", exit status " + std::to_string(r.status) +
                       "\n--- standard output\n" + r.out + "--- standard error\n" + r.err;
        }
        const auto expected = tests / "data" / "run-corpus" / (seed.filename().string() + ".out");
        if (std::getenv("GAUSS_WRITE_RUNS")) {
            std::filesystem::create_directories(expected.parent_path());
            std::ofstream(expected, std::ios::binary) << printed;
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(expected)) << expected;
        const std::string wanted = ReadFile(expected);
        if (printed == wanted)
            continue;
        // The first line that differs, with its number.
        std::istringstream a(printed), b(wanted);
        std::string la, lb;
        int line = 1;
        while (std::getline(a, la) && std::getline(b, lb) && la == lb)
            ++line;
        ADD_FAILURE() << seed.filename() << " line " << line << ": expected \"" << lb << "\", got \"" << la << '"';
    }
}

} // namespace

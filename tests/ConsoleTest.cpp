// The terminal front end's contract: answers a line each, runs until the input
// ends before a run, the first error ends the program.

#include "console/ConsoleHost.h"
#include "console/ConsoleIO.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct TResult {
    int status;
    std::string out;
    std::string err;
};

// An anonymous file: what the program reads, or what it wrote.
int MemoryFile(const std::string& content = "")
{
    const int fd = memfd_create("gauss-console-test", 0);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

std::string Contents(int fd)
{
    std::string text;
    ::lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

// The program's streams are real file descriptors, as in gauss-console.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExtendedControlWord();
        SolverState = TSolverState{};
        std::signal(SIGPIPE, SIG_IGN); // a closed pipe is then EPIPE, as the reader sees it
    }

    // inputFd / outputFd, when given, stand in for standard input / output.
    static TResult Run(const std::string& input, std::vector<const char*> args = {}, bool terminal = false,
                       const std::string& localeSeparator = ".", int inputFd = -1, int outputFd = -1)
    {
        args.insert(args.begin(), "gauss-console");
        const int inFd = inputFd >= 0 ? inputFd : MemoryFile(input);
        const int outFd = outputFd >= 0 ? outputFd : MemoryFile();
        const int errFd = MemoryFile();
        int status = 0;
        {
            TFdInput in(inFd);
            TFdOutput out(outFd, false), err(errFd, true);
            status = RunConsole(static_cast<int>(args.size()), args.data(), in, out, err, terminal, localeSeparator);
        }
        TResult r{status, outputFd >= 0 ? "" : Contents(outFd), Contents(errFd)};
        for (const int fd : {inFd, outFd, errFd})
            if (fd != inputFd && fd != outputFd)
                ::close(fd);
        return r;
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
    const TResult version = Run("1\n1\n1\n", {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "gauss-console " GAUSS_VERSION "\n");

    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"--bogus"}, {"extra"}, {"--decimal-separator"}, {"--decimal-separator", ""},
          {"--decimal-separator", ",,"}, {"--decimal-separator", "5"}, {"--decimal-separator", "E"},
          {"--decimal-separator", " "}, {"--decimal-separator", "-"},
          // Not one well-formed UTF-8 character: a byte that is none, a lone
          // lead byte, an overlong ".", a surrogate.
          {"--decimal-separator", "\xff"}, {"--decimal-separator", "\xd9"}, {"--decimal-separator", "\xc0\xae"},
          {"--decimal-separator", "\xed\xa0\x80"}}) {
        const TResult r = Run("1\n1\n1\n", args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("usage: gauss-console"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(ConsoleTest, OnATerminalEachEchoShowsBeforeTheNextPrompt)
{
    // Standard output and error on one terminal: the transcript is buffered,
    // but written out before every prompt.
    const int screen = MemoryFile(), input = MemoryFile("1\n2\n3\n");
    {
        TFdInput in(input);
        TFdOutput out(screen, false), err(screen, true);
        const char* args[] = {"gauss-console"};
        EXPECT_EQ(RunConsole(1, args, in, out, err, true, "."), 0);
    }
    EXPECT_EQ(Contents(screen), "Ordem: A ordem da matriz A: \u00e9 1\na[1,1]: a[1,1]= 2\nb[1]: " + OneByOne.substr(OneByOne.find("b[1]= 3")) +
                                    "Ordem: ");
    ::close(screen);
    ::close(input);
}

TEST_F(ConsoleTest, HelpTellsTheExitStatuses)
{
    const std::string help = Run("", {"--help"}).out;
    for (const char* status : {"0 when the input ended", "1 when a run ended with an", "2 for bad arguments",
                               "3 when the input could"})
        EXPECT_NE(help.find(status), std::string::npos) << status;
}

// An input that gives its lines, then fails as a read error or an exhausted
// memory would.
class TFailingInput : public TInput {
public:
    TFailingInput(std::vector<std::string> lines, bool outOfMemory) : lines_(std::move(lines)), outOfMemory_(outOfMemory) {}
    bool ReadLine(std::string& line) override
    {
        if (next_ < lines_.size()) {
            line = lines_[next_++];
            return true;
        }
        if (outOfMemory_)
            throw std::bad_alloc();
        throw EInputError(EIO);
    }

private:
    std::vector<std::string> lines_;
    bool outOfMemory_;
    std::size_t next_ = 0;
};

struct TFailureCase {
    const char* name;
    std::string input;
    int inputFd;  // -1: the input text
    int outputFd; // -1: a file that takes it all
    int status;
    std::string err;
};

// No failure passes as success: each ends with its reason and status 3, after
// the error report of a run that failed at the same time.
TEST_F(ConsoleTest, FailuresToReadOrWrite)
{
    int broken[2];
    ASSERT_EQ(::pipe(broken), 0);
    ::close(broken[0]); // the reader went away
    const int full = ::open("/dev/full", O_WRONLY);
    const int directory = ::open("/", O_RDONLY);
    constexpr int closed = 1000; // no file is open there
    ASSERT_EQ(::fcntl(closed, F_GETFD), -1);

    const TFailureCase cases[] = {
        {"full_device", "1\n2\n6\n", -1, full, 3, "gauss-console: write error: No space left on device\n"},
        {"full_device_and_a_run_error", "1\nzero\n", -1, full, 3,
         "'zero' is not a valid floating point value.\ngauss-console: write error: No space left on device\n"},
        {"closed_output", "1\n2\n6\n", -1, closed, 3, "gauss-console: write error: Bad file descriptor\n"},
        {"reader_went_away", "1\n2\n6\n", -1, broken[1], 3, "gauss-console: write error: Broken pipe\n"},
        {"input_is_a_directory", "", directory, -1, 3, "gauss-console: read error: Is a directory\n"},
    };
    for (const TFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        SolverState = TSolverState{};
        const TResult r = Run(c.input, {}, false, ".", c.inputFd, c.outputFd);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
    }
    for (const int fd : {broken[1], full, directory})
        ::close(fd);
}

// The transcript goes out in 64 KiB pieces, and a line at a time to a terminal,
// so a failing output is noticed while the run goes on, not only at its end.
TEST_F(ConsoleTest, OutputGoesOutInPiecesOrLines)
{
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    TFdOutput pieces(full, false);
    pieces.Write(std::string(1000, 'a'));
    EXPECT_THROW(pieces.Write(std::string(64 * 1024, 'a')), EOutputError);

    TFdOutput lines(full, true);
    lines.Write("no line end yet");
    EXPECT_THROW(lines.Write("\n"), EOutputError);
    ::close(full);
}

TEST_F(ConsoleTest, ReadErrorOrExhaustedMemoryInsideARun)
{
    struct TCase {
        const char* name;
        bool outOfMemory;
        int status;
        const char* err;
    };
    for (const TCase& c : {TCase{"read_error", false, 3, "gauss-console: read error: Input/output error\n"},
                           TCase{"out_of_memory", true, 1, "Out of memory.\n"}}) {
        SCOPED_TRACE(c.name);
        SolverState = TSolverState{};
        TFailingInput in({"1", "2"}, c.outOfMemory);
        const int outFd = MemoryFile(), errFd = MemoryFile();
        int status = 0;
        {
            TFdOutput out(outFd, false), err(errFd, true);
            const char* args[] = {"gauss-console"};
            status = RunConsole(1, args, in, out, err, false, ".");
        }
        EXPECT_EQ(status, c.status);
        // What was printed stays; the failure is not taken as Cancel.
        EXPECT_EQ(Contents(outFd), "A ordem da matriz A: \u00e9 1\na[1,1]= 2\n");
        EXPECT_EQ(Contents(errFd), c.err);
        ::close(outFd);
        ::close(errFd);
    }
}

TEST_F(ConsoleTest, AnAnswerWithANulByteIsEchoedWhole)
{
    const std::string answer("1\0" "2", 3);
    const TResult r = Run("1\n" + answer + "\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'" + answer + "' is not a valid floating point value.\n");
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

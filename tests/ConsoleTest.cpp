// The terminal front end's contract: answers a line each, runs until the input
// ends before a run, the first error ends the program.

#include "console/ConsoleHost.h"
#include "console/ConsoleIO.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#else
#include <pty.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <termios.h>
#endif

namespace {

struct TResult {
    int status;
    std::string out;
    std::string err;
};

// An anonymous file: what the program reads, or what it wrote.
int MemoryFile(const std::string& content = "")
{
#ifdef __EMSCRIPTEN__
    // No memfd_create under node: a temporary file, gone once closed.
    char name[] = "/tmp/gauss-console-test-XXXXXX";
    const int fd = ::mkstemp(name);
    ::unlink(name);
#elif defined(_WIN32)
    // A temporary file, gone when closed: Windows has no anonymous one.
    static int count = 0;
    const auto path = std::filesystem::temp_directory_path() /
                      ("gauss-console-test-" + std::to_string(::_getpid()) + "-" + std::to_string(++count));
    const int fd = ::_wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY, 0600);
#else
    const int fd = memfd_create("gauss-console-test", 0);
#endif
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, content.data(), static_cast<unsigned>(content.size())), static_cast<ssize_t>(content.size()));
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The source tree's tests/, from the corpus the environment names.
std::filesystem::path TestsDir()
{
    const char* corpus = std::getenv("GAUSS_CORPUS");
    return corpus ? std::filesystem::path(corpus).parent_path().parent_path() : std::filesystem::path("tests");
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
#if !defined(_WIN32)
        std::signal(SIGPIPE, SIG_IGN); // a closed pipe is then EPIPE, as a program whose reader went away sees it
        std::signal(SIGXFSZ, SIG_IGN); // a write past the file size limit is then EFBIG
#endif
    }

    // inputFd / outputFd, when given, stand in for standard input / output.
    static TResult Run(const std::string& input, const std::vector<std::string>& args = {}, bool terminal = false,
                       const std::string& localeSeparator = ".", int inputFd = -1, int outputFd = -1)
    {
        const int inFd = inputFd >= 0 ? inputFd : MemoryFile(input);
        const int outFd = outputFd >= 0 ? outputFd : MemoryFile();
        const int errFd = MemoryFile();
        int status = 0;
        {
            TFdInput in(inFd);
            TFdOutput out(outFd, false), err(errFd, true);
            status = RunConsole(args, in, out, err, terminal, localeSeparator);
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

TEST_F(ConsoleTest, ABlankLineIsAnAnswer)
{
    const TResult empty = Run("\n");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "'''' is not a valid integer value.\n");
    // After the last run it is the next run's order.
    const TResult trailing = Run("1\n2\n3\n\n");
    EXPECT_EQ(trailing.status, 1);
    EXPECT_EQ(trailing.out, OneByOne);
    EXPECT_EQ(trailing.err, "'''' is not a valid integer value.\n");
}

TEST_F(ConsoleTest, PromptsOnlyForATerminal)
{
    EXPECT_EQ(Run("1\n2\n3\n", {}, true).err, "Ordem: a[1,1]: b[1]: Ordem: \n");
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

std::string Joined(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& arg : args)
        text += std::string(text.empty() ? "" : " ") + "'" + arg + "'";
    return text;
}

// The first --help, -h or --version decides, whatever follows it. Bad
// arguments: status 2, what is wrong, then the usage; nothing runs.
TEST_F(ConsoleTest, Arguments)
{
    const std::string usage = Run("", {"--help"}).out;
    ASSERT_EQ(usage.rfind("usage: gauss-console [", 0), 0u);
    const std::string version = "gauss-console " GAUSS_VERSION "\n";
    const auto bad = [&usage](const std::string& what) { return "gauss-console: " + what + "\n" + usage; };
    const std::string needsValue = bad("option '--decimal-separator' needs a value");
    const std::string badSeparator =
        bad("the decimal separator must be one character other than a digit, a sign, \"E\", \"e\" or a blank");
    struct TCase {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    };
    const TCase cases[] = {
        {{"-h"}, 0, usage, ""},
        {{"--help", "--bogus"}, 0, usage, ""},
        {{"--decimal-separator", ",", "-h"}, 0, usage, ""},
        {{"-h", "--version"}, 0, usage, ""},
        {{"--version"}, 0, version, ""},
        {{"--version", "--help"}, 0, version, ""},
#if defined(_WIN32)
        {{"/?"}, 0, usage, ""},
        {{"/?", "--bogus"}, 0, usage, ""},
#else
        {{"/?"}, 2, "", bad("unexpected argument '/?'")},
#endif

        {{"--bogus"}, 2, "", bad("unexpected argument '--bogus'")},
        {{"extra"}, 2, "", bad("unexpected argument 'extra'")},
        {{"-H"}, 2, "", bad("unexpected argument '-H'")},
        {{"--decimal-separator"}, 2, "", needsValue},
        {{"--decimal-separator", ",", "--decimal-separator"}, 2, "", needsValue},
        {{"--decimal-separator="}, 2, "", badSeparator},
        {{"--decimal-separator", ""}, 2, "", badSeparator},
        {{"--decimal-separator", "-h"}, 2, "", badSeparator},
        {{"--decimal-separator", ",,"}, 2, "", badSeparator},
        {{"--decimal-separator", "5"}, 2, "", badSeparator},
        {{"--decimal-separator", "E"}, 2, "", badSeparator},
        {{"--decimal-separator", " "}, 2, "", badSeparator},
        {{"--decimal-separator", "-"}, 2, "", badSeparator},
        // Not one well-formed UTF-8 character: a byte that is none, a lone
        // lead byte, an overlong ".", a surrogate.
        {{"--decimal-separator", "\xff"}, 2, "", badSeparator},
        {{"--decimal-separator", "\xd9"}, 2, "", badSeparator},
        {{"--decimal-separator", "\xc0\xae"}, 2, "", badSeparator},
        {{"--decimal-separator", "\xed\xa0\x80"}, 2, "", badSeparator},

        // The arithmetic and the pivoting: each at most once, one arithmetic,
        // --chop only with --digits, the digits 2 to 15.
        {{"--digits"}, 2, "", bad("option '--digits' needs a value")},
        {{"--pivoting"}, 2, "", bad("option '--pivoting' needs a value")},
        {{"--digits", "1"}, 2, "", bad("the number of digits must be a whole number from 2 to 15, not '1'")},
        {{"--digits=16"}, 2, "", bad("the number of digits must be a whole number from 2 to 15, not '16'")},
        {{"--digits", "+4"}, 2, "", bad("the number of digits must be a whole number from 2 to 15, not '+4'")},
        {{"--digits", ""}, 2, "", bad("the number of digits must be a whole number from 2 to 15, not ''")},
        {{"--digits", "4", "--digits", "4"}, 2, "", bad("option '--digits' is given twice")},
        {{"--binary64", "--binary64"}, 2, "", bad("option '--binary64' is given twice")},
        {{"--chop", "--digits=4", "--chop"}, 2, "", bad("option '--chop' is given twice")},
        {{"--pivoting=total", "--pivoting", "total"}, 2, "", bad("option '--pivoting' is given twice")},
        {{"--binary64", "--digits", "4"}, 2, "",
         bad("options '--binary64' and '--digits' choose two arithmetics: give one of them")},
        {{"--chop"}, 2, "", bad("option '--chop' needs '--digits'")},
        {{"--binary64", "--chop"}, 2, "", bad("option '--chop' needs '--digits'")},
        {{"--pivoting", "Parcial"}, 2, "",
         bad("unknown pivoting strategy 'Parcial': it is one of pares, parcial, escala, total and nenhum")},
        {{"--pivoting="}, 2, "",
         bad("unknown pivoting strategy '': it is one of pares, parcial, escala, total and nenhum")},
        {{"--digitsx"}, 2, "", bad("unexpected argument '--digitsx'")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const TResult r = Run("1\n1\n1\n", c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// --steps, alone or with a separator, in any order; every run of the input has them.
TEST_F(ConsoleTest, StepsOnRequest)
{
    const std::string input = "2\n2\n1\n1\n3\n3\n4\n";
    const std::string echoes = "A ordem da matriz A: \u00e9 2\na[1,1]= 2\na[1,2]= 1\na[2,1]= 1\na[2,2]= 3\nb[1]= 3\nb[2]= 4\n";
    const std::string plain = Run(input).out;
    ASSERT_EQ(plain.rfind(echoes, 0), 0u);
    const std::string steps = "Coluna 1\nL2 = L2 - m * L1, m = 0.5\nL2: 0  2.5 | 2.5\n\n";
    const std::string shown = echoes + steps + plain.substr(echoes.size());
    EXPECT_EQ(Run(input, {"--steps"}).out, shown);
    EXPECT_EQ(Run(input + input, {"--steps"}).out, shown + shown);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--steps", "--decimal-separator", ","},
                                                 std::vector<std::string>{"--decimal-separator=,", "--steps"}}) {
        SCOPED_TRACE(Joined(args));
        const TResult r = Run(input, args);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("L2 = L2 - m * L1, m = 0,5\nL2: 0  2,5 | 2,5\n\na[1,1]= 2\n"), std::string::npos);
    }
}

// --exact: the comparison after each run's last line, with --steps too, in the
// run's separator; none after a run that fails.
TEST_F(ConsoleTest, ExactComparisonOnRequest)
{
    const std::string input = "2\n2\n1\n1\n3\n0.3\n0.1\n";
    const std::string plain = Run(input).out;
    const std::string section = "\nEm aritm\u00e9tica exata, com os valores digitados:\nx[1]= 0.16\nx[2]= -0.02\n"
                                "Erro de cada x calculado (calculado - exato):\n"
                                "x[1]: 3.33066907387547E-18\nx[2]: 3.05311331771918E-18\n";
    EXPECT_EQ(Run(input, {"--exact"}).out, plain + section);
    EXPECT_EQ(Run(input + input, {"--exact"}).out, plain + section + plain + section);
    const std::string steps = Run(input, {"--steps"}).out;
    EXPECT_EQ(Run(input, {"--exact", "--steps"}).out, steps + section);
    EXPECT_EQ(Run(input, {"--steps", "--exact"}).out, steps + section);

    const TResult comma = Run("2\n2\n1\n1\n3\n0,3\n0,1\n", {"--exact", "--decimal-separator=,"});
    EXPECT_EQ(comma.status, 0);
    EXPECT_NE(comma.out.find("\nx[1]: 3,33066907387547E-18\n"), std::string::npos);

    const TResult failed = Run("1\n0\nx\n", {"--exact"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out.find("exata"), std::string::npos);
}

TEST_F(ConsoleTest, OnATerminalEachEchoShowsBeforeTheNextPrompt)
{
    // Standard output and error on one terminal: the transcript is buffered,
    // but written out before every prompt.
    const int screen = MemoryFile(), input = MemoryFile("1\n2\n3\n");
    {
        TFdInput in(input);
        TFdOutput out(screen, false), err(screen, true);
        EXPECT_EQ(RunConsole({}, in, out, err, true, "."), 0);
    }
    EXPECT_EQ(Contents(screen), "Ordem: A ordem da matriz A: \u00e9 1\na[1,1]: a[1,1]= 2\nb[1]: " + OneByOne.substr(OneByOne.find("b[1]= 3")) +
                                    "Ordem: \n");
    ::close(screen);
    ::close(input);
}

#if defined(GAUSS_EXTENDED_X87)
// A word that does not hold (53 bits, as a thread Windows starts has) ends the
// program before anything else, as a run's error does. On a thread of its own,
// so that the test's thread keeps its word.
TEST_F(ConsoleTest, AControlWordThatDoesNotHoldEndsTheProgramFirst)
{
    TResult r{};
    std::thread([&r] {
        const std::uint16_t precision53 = 0x027f;
        asm volatile("fldcw %0" : : "m"(precision53));
        r = Run("1\n2\n6\n", {"--version"});
    }).join();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "gauss-console: " + std::string(ExtendedControlWordFailure) + "\n");
}
#endif

// Runs of blanks and line ends as one blank, as a reader sees wrapped text.
std::string Flattened(const std::string& text)
{
    std::string flat;
    for (const char c : text)
        if (c != ' ' && c != '\n')
            flat += c;
        else if (!flat.empty() && flat.back() != ' ')
            flat += ' ';
    return flat;
}

// The arithmetic and the pivoting as options, in either spelling; every run of
// the input has them, and the defaults named change nothing.
TEST_F(ConsoleTest, ArithmeticAndPivotingOnRequest)
{
    const std::string exercise = "2\n0,004\n15,73\n0,423\n-24,72\n15,77\n-20,49\n";
    const auto ending = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--decimal-separator", ","});
        const TResult r = Run(exercise + exercise, args);
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string run = r.out.substr(r.out.size() / 2);
        EXPECT_EQ(r.out, run + run);
        return run.substr(run.rfind("\nx[1]") + 1);
    };
    EXPECT_EQ(ending({"--digits", "4", "--pivoting", "nenhum"}), "x[1]= 12,50\nx[2]= 0,9994\n");
    EXPECT_EQ(ending({"--pivoting=parcial", "--digits=4"}), "x[1]= 10,00\nx[2]= 1,000\n");
    EXPECT_EQ(ending({"--digits", "04", "--chop", "--pivoting", "nenhum"}), "x[1]= 10,00\nx[2]= 1,000\n");
    const std::string plain = Run(exercise, {"--decimal-separator", ","}).out;
    EXPECT_EQ(Run(exercise, {"--decimal-separator", ",", "--pivoting", "pares"}).out, plain);
    const std::string binary64 = Run(exercise, {"--decimal-separator", ",", "--binary64", "--pivoting", "total"}).out;
    EXPECT_EQ(binary64.substr(0, binary64.find('\n', binary64.find('\n') + 1) + 1),
              "Aritm\u00e9tica: binary64 em cada opera\u00e7\u00e3o.\nPivoteamento: total.\n");
    for (const char* strategy : {"escala", "total", "nenhum"})
        EXPECT_EQ(Run(exercise, {"--pivoting", strategy}).status, 1) << strategy; // 0,004 under "."
}

// What a script needs to know, in the usage and in the man page.
TEST_F(ConsoleTest, HelpAndManPageTellWhatAScriptNeeds)
{
    const std::string blankLines[] = {"Every line is an answer, a blank one too",
                                      "so input that ends in a blank line fails",
                                      "from a file or a pipe a Ctrl+Z byte is a character"};
    const std::string help = Flattened(Run("", {"--help"}).out);
    for (const char* phrase : {"0 when the input ended", "1 when a run ended with an", "2 for bad arguments",
                               "3 when the input could", "-h, --help", "--steps", "--exact", "--binary64",
                               "--digits T", "--chop", "--pivoting STRATEGY", "pares", "parcial", "escala",
                               "total", "nenhum"})
        EXPECT_NE(help.find(phrase), std::string::npos) << phrase;
    const std::string man = Flattened(ReadFile(GAUSS_MAN_PAGE));
    ASSERT_FALSE(man.empty()) << GAUSS_MAN_PAGE;
    for (const std::string& phrase : blankLines) {
        EXPECT_NE(help.find(phrase), std::string::npos) << "--help: " << phrase;
        EXPECT_NE(man.find(phrase), std::string::npos) << "man page: " << phrase;
    }
    EXPECT_NE(man.find(".B \\-\\-steps"), std::string::npos) << "man page: --steps";
    EXPECT_NE(man.find(".B \\-\\-exact"), std::string::npos) << "man page: --exact";
    for (const char* option : {".B \\-\\-binary64", ".BI \\-\\-digits \" \" T", ".B \\-\\-chop",
                               ".BI \\-\\-pivoting \" \" STRATEGY"})
        EXPECT_NE(man.find(option), std::string::npos) << "man page: " << option;
}

// Ctrl+D at a prompt on a real terminal: the shell's next prompt starts a line
// of its own. Standard input, output and error are the one terminal, as
// gauss-console in a shell has them.
TEST_F(ConsoleTest, EndOfInputOnATerminalEndsThePromptsLine)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "every row needs a terminal (openpty), which node does not give a wasm program";
#endif
#if defined(_WIN32)
    GTEST_SKIP() << "every row needs a terminal (openpty), which Windows does not have";
#else
    struct TCase {
        const char* name;
        std::string typed; // "\x04" is Ctrl+D
        int status;
        std::string screen;
    };
    const std::string afterB = OneByOne.substr(OneByOne.find("b[1]= 3"));
    const TCase cases[] = {
        {"at_the_order", "\x04", 0, "Ordem: \n"},
        {"after_a_run", "1\n2\n3\n\x04", 0,
         "Ordem: A ordem da matriz A: \u00e9 1\na[1,1]: a[1,1]= 2\nb[1]: " + afterB + "Ordem: \n"},
        {"inside_a_run", "1\n\x04", 1,
         "Ordem: A ordem da matriz A: \u00e9 1\na[1,1]: \n'' is not a valid floating point value.\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        SolverState = TSolverState{};
        int master = -1, terminal = -1;
        ASSERT_EQ(::openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
        // No echo of what is typed: the screen is what the program wrote.
        termios mode{};
        ASSERT_EQ(::tcgetattr(terminal, &mode), 0);
        mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ASSERT_EQ(::tcsetattr(terminal, TCSANOW, &mode), 0);
        ASSERT_EQ(::write(master, c.typed.data(), c.typed.size()), static_cast<ssize_t>(c.typed.size()));
        int status = 0;
        {
            TFdInput in(terminal);
            TFdOutput out(terminal, true), err(terminal, true);
            status = RunConsole({}, in, out, err, ::isatty(terminal) == 1, ".");
        }
        ::close(terminal);
        EXPECT_EQ(status, c.status);
        // Once the terminal is closed and its output read, the master reads EIO.
        std::string screen;
        char buffer[4096];
        for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;)
            screen.append(buffer, static_cast<std::size_t>(got));
        std::string shown; // the terminal writes a line end as "\r\n"
        for (const char ch : c.screen)
            shown += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        EXPECT_EQ(screen, shown);
        ::close(master);
    }
#endif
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

// What a failing case reads from or writes to.
enum class TStream { Text, FullDevice, Closed, Directory, WorkedExamples };

constexpr int Closed = 1000; // no file is open there

int Open(TStream stream)
{
    switch (stream) {
    case TStream::FullDevice:
        return ::open("/dev/full", O_WRONLY);
    case TStream::Closed:
        return Closed;
    case TStream::Directory:
        return ::open("/", O_RDONLY);
    case TStream::WorkedExamples:
        return MemoryFile(ReadFile(TestsDir() / "data" / "worked-examples.in"));
    case TStream::Text:
        break;
    }
    return -1;
}

struct TFailureCase {
    const char* name;
    std::string input;
    TStream in;  // Text: the input text
    TStream out; // Text: a file that takes it all, up to the limit
    int status;
    std::string err;
    unsigned long fileSizeLimit = 0; // 0: none
    const char* posixOnly = nullptr; // why Windows has no such case
};

void PrintTo(const TFailureCase& c, std::ostream* out) { *out << c.name; }

// On Windows the reason is the system's own wording: the text up to it.
std::string UpToTheReason(const std::string& err)
{
#if defined(_WIN32)
    return err.substr(0, err.rfind(": ") + 2);
#else
    return err;
#endif
}

#if !defined(_WIN32)
// Files may not grow past `bytes` while it lives: a write that would is cut
// short, and the next one fails (SIGXFSZ being ignored).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~TFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit saved_{};
};
#endif

class ConsoleFailureTest : public ConsoleTest, public ::testing::WithParamInterface<TFailureCase> {};

// No failure passes as success: each ends with its reason and status 3, after
// the error report of a run that failed at the same time.
TEST_P(ConsoleFailureTest, FailuresToReadOrWrite)
{
    const TFailureCase& c = GetParam();
#if defined(_WIN32)
    if (c.posixOnly)
        GTEST_SKIP() << c.posixOnly;
#else
#ifdef __EMSCRIPTEN__
    if (c.fileSizeLimit != 0)
        GTEST_SKIP() << "node sets no file size limit";
#endif
    ASSERT_EQ(::fcntl(Closed, F_GETFD), -1);
#endif
    const int inFd = Open(c.in), outFd = Open(c.out);
    TResult r;
    {
#if !defined(_WIN32)
        std::optional<TFileSizeLimit> limit;
        if (c.fileSizeLimit != 0)
            limit.emplace(c.fileSizeLimit);
#endif
        r = Run(c.input, {}, false, ".", inFd, outFd);
    }
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(UpToTheReason(r.err), UpToTheReason(c.err));
    for (const int fd : {inFd, outFd})
        if (fd >= 0 && fd != Closed)
            ::close(fd);
}

constexpr const char* NoFullDevice = "Windows has no /dev/full";

INSTANTIATE_TEST_SUITE_P(
    Streams, ConsoleFailureTest,
    ::testing::Values(
        TFailureCase{"full_device", "1\n2\n6\n", TStream::Text, TStream::FullDevice, 3,
                     "gauss-console: write error: No space left on device\n", 0, NoFullDevice},
        TFailureCase{"full_device_and_a_run_error", "1\nzero\n", TStream::Text, TStream::FullDevice, 3,
                     "'zero' is not a valid floating point value.\ngauss-console: write error: No space left on "
                     "device\n",
                     0, NoFullDevice},
        TFailureCase{"closed_output", "1\n2\n6\n", TStream::Text, TStream::Closed, 3,
                     "gauss-console: write error: Bad file descriptor\n"},
        TFailureCase{"input_is_a_directory", "", TStream::Directory, TStream::Text, 3,
                     "gauss-console: read error: Is a directory\n", 0, "Windows does not open a directory as a file"},
        // Its 5,885 bytes of transcript go out in one write, which the limit
        // cuts short at 512.
        TFailureCase{"file_size_limit", "", TStream::WorkedExamples, TStream::Text, 3,
                     "gauss-console: write error: File too large\n", 512, "Windows has no file size limit"}),
    [](const ::testing::TestParamInfo<TFailureCase>& info) { return std::string(info.param.name); });

// A pipe whose reader went away: writing to it fails.
int BrokenPipe()
{
    int ends[2];
#if defined(_WIN32)
    EXPECT_EQ(::_pipe(ends, 4096, _O_BINARY), 0);
#else
    EXPECT_EQ(::pipe(ends), 0);
#endif
    ::close(ends[0]);
    return ends[1];
}

// What failed, then the system's reason, also where the file size row above is
// skipped (node and Windows set no limit).
TEST_F(ConsoleTest, AWriteErrorSaysWhatFailedAndWhy)
{
    EXPECT_STREQ(EOutputError(EFBIG).what(), "write error: File too large");
}

// Apart from the table above, since node has no pipe that fails so.
TEST_F(ConsoleTest, AReaderThatWentAwayIsAWriteError)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "under node a pipe lives in memory, and a write after its reader closed does not fail";
#endif
    const int broken = BrokenPipe();
    const TResult r = Run("1\n2\n6\n", {}, false, ".", -1, broken);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(UpToTheReason(r.err), UpToTheReason("gauss-console: write error: Broken pipe\n"));
    ::close(broken);
}

// The transcript goes out in 64 KiB pieces, and a line at a time to a terminal,
// so a failing output is noticed while the run goes on, not only at its end.
TEST_F(ConsoleTest, OutputGoesOutInPiecesOrLines)
{
#if defined(_WIN32)
    const int full = BrokenPipe(); // no /dev/full there
#else
    const int full = ::open("/dev/full", O_WRONLY);
#endif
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
        std::string err;
    };
    // The C library's own text for EIO: glibc's "Input/output error", musl's (wasm) "I/O error".
    for (const TCase& c : {TCase{"read_error", false, 3, "gauss-console: read error: " + std::string(std::strerror(EIO)) + "\n"},
                           TCase{"out_of_memory", true, 1, "Out of memory.\n"}}) {
        SCOPED_TRACE(c.name);
        SolverState = TSolverState{};
        TFailingInput in({"1", "2"}, c.outOfMemory);
        const int outFd = MemoryFile(), errFd = MemoryFile();
        int status = 0;
        {
            TFdOutput out(outFd, false), err(errFd, true);
            status = RunConsole({}, in, out, err, false, ".");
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

// Every seed of the whole-run fuzz corpus through the console under both
// separators, byte for byte against what the x87 build printed
// (tests/data/run-corpus/<seed>.out): the same digits and verdicts on every
// machine and with either extended type. To write them anew from an x87 build:
// GAUSS_WRITE_RUNS=1 build/test/tests/console_tests --gtest_filter='*FuzzCorpus*'.
TEST_F(ConsoleTest, FuzzCorpusOfWholeRunsPrintsWhatTheX87BuildPrints)
{
    const std::filesystem::path tests = TestsDir();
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

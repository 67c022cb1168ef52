/*
 * Takes the console front end from its arguments to an exit status. RunConsole parses the
 * arguments into a command, then either writes a fixed text or runs one dialogue after another on
 * a TConsoleHost, which answers from input lines and writes the transcript. That loop has no exit
 * of its own: an exception ends it, even at the normal end of input, and EndingOf turns the
 * exception into a status and a text for standard error. The transcript is flushed before that
 * text is told, and a failed flush can still change the status.
 */
#include "console/ConsoleHost.h"

#include "dialogue/NumberText.h"
#include "dialogue/RunDialogue.h"
#include "frontend/ErrorReport.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// The caption is not shown. defaultText is returned only at the end of input; a blank line comes
// back as an empty string and is not replaced by it.
std::string TConsoleHost::Prompt(const std::string&, const std::string& label, const std::string& defaultText)
{
    const bool first = firstPrompt_;
    // Cleared before the read, so that only the first Prompt after StartRun can throw TInputEnded.
    firstPrompt_ = false;
    if (showPrompts_) {
        out_.Flush(); // the echo lines show before the next answer is typed
        prompts_.Write(label + ": ");
        // The label ends without a "\n", so even a line-buffered output would hold it back without
        // this.
        prompts_.Flush();
    }
    if (!in_.ReadLine(line_)) {
        // The shell's next prompt then starts a line of its own.
        if (showPrompts_) {
            prompts_.Write("\n");
            prompts_.Flush();
        }
        // Input that holds only the order ends at the second prompt, where first is false, and the
        // run goes on with the default.
        if (first)
            throw TInputEnded();
        return defaultText;
    }
    // ReadLine leaves the "\r" of a "\r\n" line end, so "3\r" becomes "3" here. The empty check
    // must come first, since back() on an empty string is undefined.
    if (!line_.empty() && line_.back() == '\r')
        line_.pop_back();
    return line_;
}

void TConsoleHost::AppendLine(const std::string& line)
{
    // The text may only be buffered here, so a failure to write it can surface later, at a Flush.
    out_.Write(line);
    out_.Write("\n");
}

namespace {

// Goes to standard output for --help and to standard error after a bad argument's message. It
// repeats the names and ranges the parser accepts, so a change there needs one here.
constexpr std::string_view Usage =
    "usage: gauss-console [--decimal-separator SEP] [--steps] [--exact]\n"
    "                     [--binary64 | --digits T [--chop]] [--pivoting STRATEGY]\n"
    "                     [-h | --help] [--version]\n"
    "Solves A.x = b by Gaussian elimination with row interchange, reading one answer\n"
    "a line from standard input (the order, then a[i,j] row by row, then b[i]) and\n"
    "writing the transcript to standard output, one run after another until the\n"
    "input ends. Every line is an answer, a blank one too: a blank answer ends the\n"
    "run with its error, so input that ends in a blank line fails. On Windows a line\n"
    "of only Ctrl+Z typed at a console ends the input; from a file or a pipe a\n"
    "Ctrl+Z byte is a character.\n"
    "  --decimal-separator SEP  read and write numbers with the character SEP\n"
    "                           instead of the locale's decimal point, e.g. ,\n"
    "  --steps                  show every exchange and row operation of the\n"
    "                           elimination before the reduced system\n"
    "  --exact                  after each run's last line, what exact arithmetic\n"
    "                           gives for the system as typed, and the error of\n"
    "                           each computed x\n"
    "  --binary64               round every quotient, product and difference to\n"
    "                           binary64, as a C, Python or MATLAB program does,\n"
    "                           instead of forming each update in x87 extended\n"
    "  --digits T               round every reading and operation to T significant\n"
    "                           decimal digits (2 to 15), ties away from zero\n"
    "  --chop                   with --digits: cut to T digits instead (toward zero)\n"
    "  --pivoting STRATEGY      pares (each row against the current pivot row, the\n"
    "                           default), parcial (the largest in the column),\n"
    "                           escala (the largest relative to its row's largest\n"
    "                           entry as read), total (the largest of the remaining\n"
    "                           block, exchanging columns too) or nenhum\n"
    "  -h, --help               show this text (on Windows also /?)\n"
    "  --version                show the program's version\n"
    "Exit status: 0 when the input ended between runs, 1 when a run ended with an\n"
    "error (reported on standard error), 2 for bad arguments, 3 when the input could\n"
    "not be read or the output not written.\n";

// GAUSS_VERSION must be a macro for a string literal, as it is joined to its neighbours at compile
// time.
constexpr std::string_view VersionLine = "gauss-console " GAUSS_VERSION "\n";

// RunConsole returns these numbers as they are and Usage promises them, so they must not be
// renumbered.
enum class TExitStatus { Done = 0, RunFailed = 1, BadArguments = 2, ReadOrWriteFailed = 3 };

// The status and what standard error says, each line with its "\n".
struct TEnding {
    // The defaults, success with nothing to tell, are what EndingOf returns for TInputEnded.
    TExitStatus status = TExitStatus::Done;
    std::string told;
};

// What the command line asks for.
struct TCommand {
    enum class TAction { Run, Help, Version };
    TAction action = TAction::Run;
    // Left empty for Help and Version, which start no run.
    std::string separator;
    TRunOptions options;
};

// what() is the line that says what is wrong, without "gauss-console: ".
class EBadArguments : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One well-formed UTF-8 character that the number grammar cannot mistake for
// something else.
bool IsUsableSeparator(std::string_view sep)
{
    return IsOneCharacter(sep) && sep.find_first_of("0123456789+-Ee ") == std::string_view::npos;
}

// Windows' own way to ask for the usage.
#if defined(_WIN32)
constexpr bool SlashQuestionMarkIsHelp = true;
#else
constexpr bool SlashQuestionMarkIsHelp = false;
#endif

constexpr std::pair<std::string_view, TPivoting> PivotingNames[] = {
    {"pares", TPivoting::Pairs},       {"parcial", TPivoting::Partial}, {"escala", TPivoting::Scaled},
    {"total", TPivoting::Complete},    {"nenhum", TPivoting::None},
};

// The match is exact, so "Total" is unknown. The message spells the names out and must follow the
// table.
TPivoting PivotingNamed(std::string_view name)
{
    for (const auto& [text, pivoting] : PivotingNames)
        if (name == text)
            return pivoting;
    throw EBadArguments("unknown pivoting strategy '" + std::string(name) +
                        "': it is one of pares, parcial, escala, total and nenhum");
}

// 2 to 15 in plain decimal digits; "04" is 4, "+4" and " 4" are not.
int DigitsNamed(std::string_view text)
{
    int digits = 0;
    // The limit of two characters keeps the value at 99 or below, so it cannot overflow; it also
    // refuses "007".
    const bool allDigits = !text.empty() && text.size() <= 2 &&
                           text.find_first_not_of("0123456789") == std::string_view::npos;
    // Text that failed the check is replaced by an empty view, so no other character is ever taken
    // for a digit. "12" goes 0, 1, 12; "16" gets through here and is refused by the range below.
    for (const char c : allDigits ? text : std::string_view())
        digits = digits * 10 + (c - '0');
    if (!allDigits || digits < MinDecimalDigits || digits > MaxDecimalDigits)
        throw EBadArguments("the number of digits must be a whole number from 2 to 15, not '" + std::string(text) + "'");
    return digits;
}

// In order; the first --help, -h or --version decides, whatever follows it.
TCommand ParseArguments(const std::vector<std::string>& arguments, const std::string& localeSeparator)
{
    TCommand command{TCommand::TAction::Run, localeSeparator, {}};
    // The arithmetic's and the pivoting's options, each at most once.
    bool binary64 = false, digits = false, chop = false, pivoting = false;
    // The flags it sets are read again after the loop. --steps, --exact and --decimal-separator do
    // not go through it, so they may be repeated, and the last separator wins.
    const auto once = [](bool& seen, std::string_view option) {
        if (seen)
            throw EBadArguments("option '" + std::string(option) + "' is given twice");
        seen = true;
    };
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        // Still names the option after valueOf has moved k on to its value.
        const std::string_view arg = arguments[k];
        // A bad argument before this one has already thrown, but a clash such as "--binary64
        // --digits 4" has not, because combinations are checked after the loop.
        if (arg == "--help" || arg == "-h" || (SlashQuestionMarkIsHelp && arg == "/?"))
            return {TCommand::TAction::Help, {}, {}};
        if (arg == "--version")
            return {TCommand::TAction::Version, {}, {}};
        if (arg == "--steps" || arg == "--exact") {
            (arg == "--steps" ? command.options.showSteps : command.options.compareExact) = true;
            continue;
        }
        if (arg == "--binary64" || arg == "--chop") {
            once(arg == "--binary64" ? binary64 : chop, arg);
            continue;
        }
        // An option with a value, as "--name value" or "--name=value".
        const auto valueOf = [&](std::string_view name, std::string_view& value) {
            if (arg == name) {
                if (k + 1 == arguments.size())
                    throw EBadArguments("option '" + std::string(name) + "' needs a value");
                // Takes the next argument whatever it looks like: in "--digits --chop" the value
                // is "--chop", which DigitsNamed refuses. Moving k keeps the loop from reading the
                // value as an option.
                value = arguments[++k];
                return true;
            }
            // The "=" must follow the name directly, so "--digitsX=4" does not match. "--digits="
            // does, with an empty value that DigitsNamed refuses.
            if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
                value = arg.substr(name.size() + 1);
                return true;
            }
            return false;
        };
        std::string_view value;
        if (valueOf("--digits", value)) {
            once(digits, "--digits");
            command.options.arithmetic.digits = DigitsNamed(value);
            continue;
        }
        if (valueOf("--pivoting", value)) {
            once(pivoting, "--pivoting");
            command.options.pivoting = PivotingNamed(value);
            continue;
        }
        // The last name tried: an argument that fails here matches no option.
        if (!valueOf("--decimal-separator", value))
            throw EBadArguments("unexpected argument '" + std::string(arg) + "'");
        if (!IsUsableSeparator(value))
            throw EBadArguments("the decimal separator must be one character other than a digit, a sign, "
                                "\"E\", \"e\" or a blank");
        command.separator = value;
    }
    // Checked once all arguments are read, so their order does not matter: "--chop --digits 4" is
    // accepted.
    if (binary64 && digits)
        throw EBadArguments("options '--binary64' and '--digits' choose two arithmetics: give one of them");
    if (chop && !digits)
        throw EBadArguments("option '--chop' needs '--digits'");
    if (binary64)
        command.options.arithmetic.kind = TArithmeticKind::Binary64;
    if (digits) {
        command.options.arithmetic.kind = TArithmeticKind::Decimal;
        command.options.arithmetic.chop = chop;
    }
    return command;
}

TEnding ReadOrWriteFailure(const std::system_error& e)
{
    return {TExitStatus::ReadOrWriteFailed, "gauss-console: " + std::string(e.what()) + "\n"};
}

// The exception that ended the program's work, as its status.
TEnding EndingOf(const std::exception_ptr& error)
{
    try {
        // Rethrown so that the handlers can sort it by type. Read and write errors need handlers
        // before the catch-all, which would give them status 1.
        std::rethrow_exception(error);
    } catch (const TInputEnded&) {
        return {};
    } catch (const EInputError& e) {
        return ReadOrWriteFailure(e);
    } catch (const EOutputError& e) {
        return ReadOrWriteFailure(e);
    } catch (...) {
        return {TExitStatus::RunFailed, ErrorReportOf(std::current_exception()) + "\n"};
    }
}

// Writes to standard error are best effort: there is nowhere left to report
// their failure.
void Tell(TOutput& err, std::string_view text)
{
    try {
        err.Write(text);
        err.Flush();
    } catch (const EOutputError&) {
    }
}

} // namespace

int RunConsole(const std::vector<std::string>& arguments, TInput& in, TOutput& out, TOutput& err,
               bool inputIsTerminal, const std::string& localeSeparator)
{
    // Told as a run's error is, with status 1.
    if (!ExtendedControlWordHolds()) {
        // Comes before the parsing, so even --help ends with status 1 in this case.
        Tell(err, "gauss-console: " + std::string(ExtendedControlWordFailure) + "\n");
        return static_cast<int>(TExitStatus::RunFailed);
    }
    TCommand command;
    try {
        command = ParseArguments(arguments, localeSeparator);
    } catch (const EBadArguments& e) {
        Tell(err, "gauss-console: " + std::string(e.what()) + "\n" + std::string(Usage));
        return static_cast<int>(TExitStatus::BadArguments);
    }

    TEnding ending;
    try {
        switch (command.action) {
        case TCommand::TAction::Help:
            out.Write(Usage);
            break;
        case TCommand::TAction::Version:
            out.Write(VersionLine);
            break;
        case TCommand::TAction::Run: {
            // The prompts go to err, which keeps the labels out of a redirected transcript.
            TConsoleHost host(in, out, err, inputIsTerminal);
            for (;;) {
                // Needed before each run: without it the end of input between runs would count as
                // a cancelled answer. A run that throws is the last one, even if input remains.
                host.StartRun();
                RunDialogue(SolverState, host, command.separator, command.options);
            }
        }
        }
    } catch (...) {
        ending = EndingOf(std::current_exception());
    }
    // What was appended until then is written out, even after an error; a
    // read or write error already told stays the only one.
    try {
        // Help and Version need this too, as their text may still be in the buffer.
        out.Flush();
    } catch (const EOutputError& e) {
        // A failed run whose transcript also cannot be written tells both lines and exits with 3,
        // not 1.
        if (ending.status != TExitStatus::ReadOrWriteFailed)
            ending = {TExitStatus::ReadOrWriteFailed, ending.told + ReadOrWriteFailure(e).told};
    }
    // Told after the flush, so that on a shared terminal the error follows the transcript.
    Tell(err, ending.told);
    return static_cast<int>(ending.status);
}

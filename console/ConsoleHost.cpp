#include "console/ConsoleHost.h"

#include "dialogue/NumberText.h"
#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "solver/SolverState.h"

#include <new>
#include <optional>
#include <string>
#include <string_view>

std::string TConsoleHost::Prompt(const std::string&, const std::string& label, const std::string& defaultText)
{
    const bool first = firstPrompt_;
    firstPrompt_ = false;
    if (showPrompts_) {
        out_.Flush(); // the echo lines show before the next answer is typed
        prompts_.Write(label + ": ");
        prompts_.Flush();
    }
    if (!in_.ReadLine(line_)) {
        if (first)
            throw TInputEnded();
        return defaultText;
    }
    if (!line_.empty() && line_.back() == '\r')
        line_.pop_back();
    return line_;
}

void TConsoleHost::AppendLine(const std::string& line)
{
    out_.Write(line);
    out_.Write("\n");
}

namespace {

constexpr std::string_view Usage =
    "usage: gauss-console [--decimal-separator SEP] [--help] [--version]\n"
    "Solves A.x = b by Gaussian elimination with row interchange, reading one answer\n"
    "a line from standard input (the order, then a[i,j] row by row, then b[i]) and\n"
    "writing the transcript to standard output, one run after another until the\n"
    "input ends.\n"
    "  --decimal-separator SEP  read and write numbers with the character SEP\n"
    "                           instead of the locale's decimal point, e.g. ,\n"
    "  --help                   show this text\n"
    "  --version                show the program's version\n"
    "Exit status: 0 when the input ended between runs, 1 when a run ended with an\n"
    "error (reported on standard error), 2 for bad arguments, 3 when the input could\n"
    "not be read or the output not written.\n";

// One well-formed UTF-8 character that the number grammar cannot mistake for
// something else.
bool IsUsableSeparator(std::string_view sep)
{
    return IsOneCharacter(sep) && sep.find_first_of("0123456789+-Ee ") == std::string_view::npos;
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

int RunConsole(int argc, const char* const* argv, TInput& in, TOutput& out, TOutput& err, bool inputIsTerminal,
               const std::string& localeSeparator)
{
    std::string sep = localeSeparator;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--help" || arg == "--version") {
            try {
                out.Write(arg == "--help" ? Usage : "gauss-console " GAUSS_VERSION "\n");
                out.Flush();
            } catch (const EOutputError& e) {
                Tell(err, "gauss-console: " + std::string(e.what()) + "\n");
                return 3;
            }
            return 0;
        }
        std::string_view value;
        if (arg == "--decimal-separator" && k + 1 < argc)
            value = argv[++k];
        else if (arg.starts_with("--decimal-separator="))
            value = arg.substr(arg.find('=') + 1);
        else {
            Tell(err, "gauss-console: unexpected argument '" + std::string(arg) + "'\n" + std::string(Usage));
            return 2;
        }
        if (!IsUsableSeparator(value)) {
            Tell(err, "gauss-console: the decimal separator must be one character other than a digit, a sign, "
                      "\"E\", \"e\" or a blank\n" + std::string(Usage));
            return 2;
        }
        sep = value;
    }

    TConsoleHost host(in, out, err, inputIsTerminal);
    std::optional<std::string> report, failure;
    try {
        for (;;) {
            host.StartRun();
            RunDialogue(SolverState, host, sep);
        }
    } catch (const TInputEnded&) {
    } catch (const EInputError& e) {
        failure = e.what();
    } catch (const EOutputError& e) {
        failure = e.what();
    } catch (const std::bad_alloc&) {
        report = "Out of memory.";
    } catch (const std::exception& e) {
        report = ErrorReportText(ErrorMessage(e));
    }
    // What was appended until then is written out, even after an error.
    try {
        out.Flush();
    } catch (const EOutputError& e) {
        if (!failure)
            failure = e.what();
    }
    if (report)
        Tell(err, *report + "\n");
    if (failure) {
        Tell(err, "gauss-console: " + *failure + "\n");
        return 3;
    }
    return report ? 1 : 0;
}

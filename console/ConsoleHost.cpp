#include "console/ConsoleHost.h"

#include "dialogue/NumberText.h"
#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "solver/SolverState.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

std::string TConsoleHost::Prompt(const std::string&, const std::string& label, const std::string& defaultText)
{
    const bool first = firstPrompt_;
    firstPrompt_ = false;
    if (showPrompts_)
        prompts_ << label << ": " << std::flush;
    std::string line;
    if (!std::getline(in_, line)) {
        if (first)
            throw TInputEnded();
        return defaultText;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

void TConsoleHost::AppendLine(const std::string& line) { out_ << line << '\n'; }

namespace {

constexpr std::string_view Usage =
    "usage: gauss-console [--decimal-separator C] [--help]\n"
    "Solves A.x = b by Gaussian elimination with row interchange, reading one answer\n"
    "a line from standard input (the order, then a[i,j] row by row, then b[i]) and\n"
    "writing the transcript to standard output, one run after another until the\n"
    "input ends.\n"
    "  --decimal-separator C  read and write numbers with the character C instead\n"
    "                         of the locale's decimal point\n"
    "  --help                 show this text\n";

// A separator the number grammar could mistake for something else.
bool IsUsableSeparator(std::string_view sep)
{
    return IsOneCharacter(sep) && sep.find_first_of("0123456789+-Ee ") == std::string_view::npos;
}

} // namespace

int RunConsole(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
               bool inputIsTerminal, const std::string& localeSeparator)
{
    std::string sep = localeSeparator;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--help") {
            out << Usage;
            return 0;
        }
        std::string_view value;
        if (arg == "--decimal-separator" && k + 1 < argc)
            value = argv[++k];
        else if (arg.starts_with("--decimal-separator="))
            value = arg.substr(arg.find('=') + 1);
        else {
            err << "gauss-console: unexpected argument '" << arg << "'\n" << Usage;
            return 2;
        }
        if (!IsUsableSeparator(value)) {
            err << "gauss-console: the decimal separator must be one character other than a digit, a sign, "
                   "\"E\", \"e\" or a blank\n"
                << Usage;
            return 2;
        }
        sep = value;
    }

    TConsoleHost host(in, out, err, inputIsTerminal);
    try {
        for (;;) {
            host.StartRun();
            RunDialogue(SolverState, host, sep);
        }
    } catch (const TInputEnded&) {
        out.flush();
        return 0;
    } catch (const std::exception& e) {
        out.flush();
        err << ErrorReportText(e.what()) << '\n';
        return 1;
    }
}

#pragma once
// The terminal's side of a run: one answer per line of input, one transcript
// line per line of output.

#include "console/ConsoleIO.h"
#include "dialogue/Host.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

// Input ended where a run would read its first answer: the normal end.
class TInputEnded : public std::exception {
public:
    const char* what() const noexcept override { return "input ended"; }
};

class TConsoleHost : public THost {
public:
    // showPrompts: a terminal on the input; each label and ": " goes to
    // prompts, after the transcript so far has been written out.
    TConsoleHost(TInput& in, TOutput& out, TOutput& prompts, bool showPrompts)
        : in_(in), out_(out), prompts_(prompts), showPrompts_(showPrompts) {}

    // The next Prompt is a run's first: end of input there throws TInputEnded.
    void StartRun() { firstPrompt_ = true; }

    // Answers read before the input's first line (a system file's), as if
    // typed: the prompts they answer are not shown.
    void Preload(std::vector<std::string> answers) { preloaded_.assign(answers.begin(), answers.end()); }

    // One line, without "\n" or "\r\n"; a last line without a line end counts.
    // End of input after a run's first answer is "Cancel": the default. At end
    // of input a shown prompt gets the line end the user did not type. A read
    // error raises EInputError, a failed write EOutputError.
    std::string Prompt(const std::string& caption, const std::string& label,
                       const std::string& defaultText) override;
    // Buffered: written out when the buffer fills, before a prompt on a
    // terminal, and when the program flushes at its end.
    void AppendLine(const std::string& line) override;

private:
    TInput& in_;
    TOutput& out_;
    TOutput& prompts_;
    bool showPrompts_;
    bool firstPrompt_ = false;
    std::string line_;
    std::deque<std::string> preloaded_;
};

// The terminal front end's whole behaviour, the arguments after the program's
// name to exit status: 0 when the input ended between runs (or after --help, -h
// or --version), 1 when a run ended with an error, when the system file named
// (FILE, its answers before the input's) was refused, or when the extended
// control word, which the program sets at start-up, does not hold (checked
// first), 2 for bad arguments, 3 when the input could not be read or the
// output not written.
int RunConsole(const std::vector<std::string>& arguments, TInput& in, TOutput& out, TOutput& err,
               bool inputIsTerminal, const std::string& localeSeparator);

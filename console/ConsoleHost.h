#pragma once
// The terminal's side of a run: one answer per line of input, one transcript
// line per line of output.

#include "dialogue/Host.h"

#include <iosfwd>
#include <stdexcept>

// Input ended where a run would read its first answer: the normal end.
class TInputEnded : public std::exception {
public:
    const char* what() const noexcept override { return "input ended"; }
};

class TConsoleHost : public THost {
public:
    // showPrompts: write each label and ": " to prompts (a terminal on stdin).
    TConsoleHost(std::istream& in, std::ostream& out, std::ostream& prompts, bool showPrompts)
        : in_(in), out_(out), prompts_(prompts), showPrompts_(showPrompts) {}

    // The next Prompt is a run's first: end of input there throws TInputEnded.
    void StartRun() { firstPrompt_ = true; }

    // One line, without "\n" or "\r\n"; a last line without a line end counts.
    // End of input after a run's first answer is "Cancel": the default.
    std::string Prompt(const std::string& caption, const std::string& label,
                       const std::string& defaultText) override;
    void AppendLine(const std::string& line) override;

private:
    std::istream& in_;
    std::ostream& out_;
    std::ostream& prompts_;
    bool showPrompts_;
    bool firstPrompt_ = false;
};

// The terminal front end's whole behaviour, arguments to exit status.
int RunConsole(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
               bool inputIsTerminal, const std::string& localeSeparator);

#pragma once
// What a run needs from whatever shows it: a modal prompt and the pane's lines.

#include "dialogue/ExactComparison.h"

#include <string>

class THost {
public:
    virtual ~THost() = default;
    // Shows caption, label and an edit box holding defaultText; returns the text
    // as typed, untrimmed, or defaultText when the user cancels.
    virtual std::string Prompt(const std::string& caption, const std::string& label,
                               const std::string& defaultText) = 0;
    // Adds a new last line and brings it into view.
    virtual void AppendLine(const std::string& line) = 0;
    // The exact comparison of a run that asked for it, after its last line.
    // Here worked out and appended at once; a window may hold it and append
    // its lines when they are ready, answering the user meanwhile.
    virtual void AppendExactComparison(TExactComparison comparison)
    {
        for (const std::string& line : ExactComparisonLines(comparison))
            AppendLine(line);
    }
};

#pragma once
// What a run needs from whatever shows it: a modal prompt and the pane's lines.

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
};

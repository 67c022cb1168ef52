#pragma once
// The lines of the pane as the solver sees them: it appends, and writes numbers
// with the front end's number texts.

#include <cstdint>
#include <string>

class TTranscript {
public:
    virtual ~TTranscript() = default;
    virtual void AppendLine(const std::string& line) = 0;
    virtual std::string IntegerText(std::int32_t value) const = 0;
    virtual std::string RealText(double value) const = 0;
};

#pragma once
// A host that answers prompts from a script and keeps every line; a nullopt
// answer is "Cancel".

#include "dialogue/Host.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

struct TPromptSeen {
    std::string caption;
    std::string label;
    std::string defaultText;
    bool operator==(const TPromptSeen&) const = default;
};

class TScriptedHost : public THost {
public:
    explicit TScriptedHost(std::vector<std::optional<std::string>> answers = {}) : answers_(std::move(answers)) {}

    std::string Prompt(const std::string& caption, const std::string& label, const std::string& defaultText) override
    {
        prompts.push_back({caption, label, defaultText});
        if (next_ >= answers_.size()) {
            ADD_FAILURE() << "prompt " << label << " beyond the script";
            return defaultText;
        }
        const auto& answer = answers_[next_++];
        return answer ? *answer : defaultText;
    }
    void AppendLine(const std::string& line) override { lines.push_back(line); }

    std::vector<TPromptSeen> prompts;
    std::vector<std::string> lines;

private:
    std::vector<std::optional<std::string>> answers_;
    std::size_t next_ = 0;
};

// Whole transcripts: on a mismatch, the line number and both lines.
inline void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    for (std::size_t k = 0; k < std::max(actual.size(), expected.size()); ++k) {
        const std::string a = k < actual.size() ? "\"" + actual[k] + "\"" : "(none)";
        const std::string e = k < expected.size() ? "\"" + expected[k] + "\"" : "(none)";
        EXPECT_EQ(a, e) << "line " << k + 1;
    }
}

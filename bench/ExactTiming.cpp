// The exact comparison alone (the section's lines from the typed texts and the
// run's x), timed with a plain clock so that the same program runs natively
// and as WebAssembly under node (scripts/bench, scripts/bench-wasm).
//   exact_timing           the bench's order-50 system, 15-digit decimals:
//                          median and fastest of 9 rounds
//   exact_timing --worst   the hardest order-50 systems we could make, once
//                          each, with the peak memory where it can be read

#include "WellConditioned.h"
#include "dialogue/ExactComparison.h"
#include "dialogue/RunDialogue.h"
#include "solver/Extended.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
#include <sys/resource.h>
#endif

namespace {

// Answers the prompts from a list and keeps the comparison the run hands over.
class TAnsweringHost : public THost {
public:
    explicit TAnsweringHost(std::vector<std::string> answers) : answers_(std::move(answers)) {}
    std::string Prompt(const std::string&, const std::string&, const std::string&) override
    {
        return answers_[next_++];
    }
    void AppendLine(const std::string&) override {}
    void AppendExactComparison(TExactComparison comparison) override { comparison_ = std::move(comparison); }
    std::optional<TExactComparison> comparison_;

private:
    std::vector<std::string> answers_;
    std::size_t next_ = 0;
};

std::optional<TExactComparison> ComparisonOf(const std::vector<std::string>& answers)
{
    static TSolverState s;
    TAnsweringHost host(answers);
    try {
        RunDialogue(s, host, ".", {.compareExact = true});
    } catch (const std::exception& e) {
        std::printf("  (the run failed: %s)\n", e.what());
        return std::nullopt;
    }
    return host.comparison_;
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The process's peak resident size; WebAssembly's memory only grows, so there
// its size now is its peak.
long PeakKibibytes()
{
#if defined(__EMSCRIPTEN__)
    return static_cast<long>(__builtin_wasm_memory_size(0) * 64);
#elif !defined(_WIN32)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return -1;
#endif
}

// Order 50, every entry made by entry(i, j) (j = 51 for b).
std::vector<std::string> Order50(const std::function<std::string(int, int)>& entry)
{
    std::vector<std::string> answers{"50"};
    for (int i = 1; i <= 50; ++i)
        for (int j = 1; j <= 50; ++j)
            answers.push_back(entry(i, j));
    for (int i = 1; i <= 50; ++i)
        answers.push_back(entry(i, 51));
    return answers;
}

void Worst()
{
    std::mt19937_64 random(2027);
    const auto digits = [&](int count) {
        std::string text(1, static_cast<char>('1' + random() % 9));
        while (static_cast<int>(text.size()) < count)
            text += static_cast<char>('0' + random() % 10);
        return text;
    };
    const auto fifteen = [&](int exponent) {
        const std::string d = digits(15);
        return d.substr(0, 1) + "." + d.substr(1) + "E" + std::to_string(exponent);
    };
    struct TCase {
        const char* what;
        std::vector<std::string> answers;
    };
    const TCase cases[] = {
        // Each column its own exponent, so that the run's elimination stays in
        // range while every row spans 600 orders of magnitude.
        {"15 digits, column j times 1E(12j - 312), from 1E-300 to 1E300",
         Order50([&](int i, int j) { return j == 51 ? fifteen(0) : i == j ? "4" + fifteen(12 * j - 312).substr(1) : fifteen(12 * j - 314); })},
        {"subnormals among 15 digits E300",
         Order50([&](int i, int j) { return (i + j) % 2 ? "4.9E-324" : fifteen(300); })},
        {"240-digit fractions", Order50([&](int, int) { return "0." + digits(240); })},
        {"1E-4999 (stored as 0) among 15-digit integers",
         Order50([&](int i, int j) { return (i * 7 + j) % 3 ? digits(15) : std::string("1E-4999"); })},
    };
    for (const TCase& c : cases) {
        const std::optional<TExactComparison> comparison = ComparisonOf(c.answers);
        if (!comparison)
            continue;
        std::size_t lines = 0;
        const double ms = Milliseconds([&] { lines = ExactComparisonLines(*comparison).size(); });
        std::printf("%s: %.0f ms, %zu lines, peak memory %ld KiB\n", c.what, ms, lines, PeakKibibytes());
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    SetExtendedControlWord();
    if (argc > 1 && std::strcmp(argv[1], "--worst") == 0) {
        Worst();
        return 0;
    }
    const std::optional<TExactComparison> comparison = ComparisonOf(Order50Answers());
    std::vector<double> rounds;
    std::string last;
    for (int round = 0; round < 10; ++round) {
        const double ms = Milliseconds([&] { last = ExactComparisonLines(*comparison).back(); });
        if (round > 0) // the first warms up
            rounds.push_back(ms);
    }
    std::sort(rounds.begin(), rounds.end());
    std::printf("exact section n = 50: median %.2f ms, fastest %.2f ms (last line \"%s\", peak memory %ld KiB)\n",
                rounds[rounds.size() / 2], rounds.front(), last.c_str(), PeakKibibytes());
    return 0;
}

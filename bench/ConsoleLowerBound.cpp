// A lower bound for the terminal front end: the same runs and as many lines,
// with the least a program can do. It reads all of standard input at once,
// parses with std::from_chars, reduces and solves with the same extended
// arithmetic (EliminateForward, BackSubstitute), formats with std::to_chars
// and writes once. No prompts, no error texts, no locale; well-formed input
// only. bench/ConsoleBench.cpp times gauss-console against it.

#include "solver/Extended.h"
#include "solver/Solver.h"
#include "solver/SolverState.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

std::string output;

void Number(double v)
{
    char buffer[32];
    output.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr);
}

void Index(int i)
{
    char buffer[12];
    output.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, i).ptr);
}

void Entry(const char* name, int i, int j, double v)
{
    output += name;
    Index(i);
    if (j > 0) {
        output += ',';
        Index(j);
    }
    output += "]= ";
    Number(v);
    output += '\n';
}

class TBufferTranscript : public TTranscript {
public:
    void AppendLine(const std::string& line) override
    {
        output += line;
        output += '\n';
    }
    std::string IntegerText(std::int32_t value) const override { return std::to_string(value); }
    std::string RealText(double value) const override
    {
        char buffer[32];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr);
    }
};

} // namespace

int main()
{
    SetExtendedControlWord();
    std::string input;
    char chunk[1 << 16];
    for (ssize_t got; (got = ::read(STDIN_FILENO, chunk, sizeof chunk)) > 0;)
        input.append(chunk, static_cast<std::size_t>(got));

    const char* at = input.data();
    const char* const end = at + input.size();
    const auto next = [&](auto& value) {
        while (at < end && (*at == '\n' || *at == '\r' || *at == ' '))
            ++at;
        at = std::from_chars(at, end, value).ptr;
    };
    TSolverState& s = SolverState;
    TBufferTranscript transcript;
    while (true) {
        while (at < end && (*at == '\n' || *at == '\r'))
            ++at;
        if (at == end)
            break;
        next(s.n);
        output += "A ordem da matriz A: \u00e9 ";
        Index(s.n);
        output += '\n';
        for (int i = 1; i <= s.n; ++i)
            for (int j = 1; j <= s.n; ++j) {
                next(s.a(i, j));
                Entry("a[", i, j, s.a(i, j));
            }
        for (int i = 1; i <= s.n; ++i) {
            next(s.b[i]);
            Entry("b[", i, 0, s.b[i]);
        }
        EliminateForward(s);
        for (int i = 1; i <= s.n; ++i) {
            for (int j = 1; j <= s.n; ++j)
                Entry("a[", i, j, s.a(i, j));
            output += "  \n";
        }
        output += '\n';
        for (int i = 1; i <= s.n; ++i)
            Entry("b[", i, 0, s.b[i]);
        BackSubstitute(s, transcript);
    }
    for (std::size_t done = 0; done < output.size();) {
        const ssize_t put = ::write(STDOUT_FILENO, output.data() + done, output.size() - done);
        if (put <= 0)
            return 3;
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

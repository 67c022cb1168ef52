// The number texts and conversions against the C and C++ libraries, the
// reduction against the same algorithm in plain binary64, and a whole scripted
// run of order 50.

#include "RatioReporter.h"
#include "WellConditioned.h"
#include "dialogue/Host.h"
#include "dialogue/NumberText.h"
#include "dialogue/RunDialogue.h"
#include "solver/Extended.h"
#include "solver/Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// One fixed mix: integers, short decimals, random bit patterns, subnormals.
const std::vector<double>& Mix()
{
    static const std::vector<double> values = [] {
        std::vector<double> v;
        std::mt19937_64 random(42);
        for (int k = 0; k < 1024; ++k)
            v.push_back(static_cast<double>(static_cast<int>(random() % 2000001) - 1000000));
        for (int k = 0; k < 1024; ++k)
            v.push_back(static_cast<double>(random() % 100000) / 1000.0);
        for (int k = 0; k < 1024;) {
            const std::uint64_t bits = random();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (std::isfinite(d) && d != 0) {
                v.push_back(d);
                ++k;
            }
        }
        for (int k = 0; k < 1024; ++k) {
            const std::uint64_t bits = (random() & 0x000fffffffffffffull) | 1;
            double d;
            std::memcpy(&d, &bits, sizeof d);
            v.push_back(d);
        }
        std::shuffle(v.begin(), v.end(), random);
        return v;
    }();
    return values;
}

// The mix as shortest round-trip texts, which all three readers accept.
const std::vector<std::string>& MixTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const double v : Mix()) {
            char buffer[32];
            t.emplace_back(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
        }
        return t;
    }();
    return texts;
}

// The conversions on the mix, and by kind of value, since a random bit
// pattern is not what a person types: integers, short decimals as typed,
// random bit patterns.
enum TKind { Mixed, Integers, ShortDecimals, BitPatterns };
const char* const KindNames[] = {"", ", integers", ", short decimals", ", bit patterns"};

const std::vector<double>& Values(TKind kind)
{
    if (kind == Mixed)
        return Mix();
    static const std::array<std::vector<double>, 4> values = [] {
        std::array<std::vector<double>, 4> v;
        std::mt19937_64 random(43);
        while (v[BitPatterns].size() < 1024) {
            v[Integers].push_back(static_cast<double>(static_cast<int>(random() % 2001) - 1000));
            v[ShortDecimals].push_back(static_cast<double>(static_cast<int>(random() % 200001) - 100000) / 1000.0);
            const std::uint64_t bits = random();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (std::isfinite(d) && d != 0)
                v[BitPatterns].push_back(d);
        }
        v[Integers].resize(1024);
        v[ShortDecimals].resize(1024);
        return v;
    }();
    return values[kind];
}

// As typed: integers and short decimals with their few digits, bit patterns
// as their shortest round-trip texts.
const std::vector<std::string>& Texts(TKind kind)
{
    if (kind == Mixed)
        return MixTexts();
    static const std::array<std::vector<std::string>, 4> texts = [] {
        std::array<std::vector<std::string>, 4> t;
        for (const TKind k : {Integers, ShortDecimals, BitPatterns})
            for (const double v : Values(k)) {
                char buffer[32];
                t[k].emplace_back(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
            }
        return t;
    }();
    return texts[kind];
}

// Into the caller's buffer, as to_chars writes.
void RealTextByKind(benchmark::State& state, TKind kind)
{
    std::size_t k = 0;
    char buffer[RealTextBufferSize];
    for (auto _ : state) {
        char* end = WriteRealText(buffer, Values(kind)[k++ % Values(kind).size()], ".");
        benchmark::DoNotOptimize(end);
        benchmark::DoNotOptimize(buffer);
    }
}

// As a new string, which allocates for a text longer than 15 characters.
void RealTextAsString(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        std::string text = RealText(Mix()[k++ % Mix().size()], ".");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(RealTextAsString)->Name("RealText as a std::string");

void SnprintfByKind(benchmark::State& state, TKind kind)
{
    std::size_t k = 0;
    char buffer[32];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.15g", Values(kind)[k++ % Values(kind).size()]);
        benchmark::DoNotOptimize(buffer);
    }
}

void ToCharsByKind(benchmark::State& state, TKind kind)
{
    std::size_t k = 0;
    char buffer[32];
    for (auto _ : state) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, Values(kind)[k++ % Values(kind).size()],
                                    std::chars_format::general, 15);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(buffer);
    }
}

void RealFromTextByKind(benchmark::State& state, TKind kind)
{
    std::size_t k = 0;
    for (auto _ : state) {
        TExtended v = RealFromText(Texts(kind)[k++ % Texts(kind).size()], ".");
        benchmark::DoNotOptimize(v);
    }
}

void StrtodByKind(benchmark::State& state, TKind kind)
{
    std::size_t k = 0;
    for (auto _ : state) {
        double v = std::strtod(Texts(kind)[k++ % Texts(kind).size()].c_str(), nullptr);
        benchmark::DoNotOptimize(v);
    }
}

void FromCharsByKind(benchmark::State& state, TKind kind)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const std::string& text = Texts(kind)[k++ % Texts(kind).size()];
        double v = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), v);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(v);
    }
}

// Registers the six for the mix and each kind and returns their ours / peer
// pairs; the mix's names carry no kind.
std::vector<std::pair<std::string, std::string>> RegisterByKind()
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const TKind kind : {Mixed, Integers, ShortDecimals, BitPatterns}) {
        const std::string of = KindNames[kind];
        benchmark::RegisterBenchmark(("RealText" + of).c_str(), RealTextByKind, kind);
        benchmark::RegisterBenchmark(("snprintf %.15g" + of).c_str(), SnprintfByKind, kind);
        benchmark::RegisterBenchmark(("to_chars general 15" + of).c_str(), ToCharsByKind, kind);
        benchmark::RegisterBenchmark(("RealFromText" + of).c_str(), RealFromTextByKind, kind);
        benchmark::RegisterBenchmark(("strtod" + of).c_str(), StrtodByKind, kind);
        benchmark::RegisterBenchmark(("from_chars" + of).c_str(), FromCharsByKind, kind);
        for (const char* peer : {"snprintf %.15g", "to_chars general 15"})
            pairs.push_back({"RealText" + of, peer + of});
        for (const char* peer : {"strtod", "from_chars"})
            pairs.push_back({"RealFromText" + of, peer + of});
    }
    return pairs;
}

class TNullTranscript : public TTranscript {
public:
    void AppendLine(const std::string& line) override { benchmark::DoNotOptimize(line.data()); }
    std::string IntegerText(std::int32_t value) const override { return ::IntegerText(value); }
    std::string RealText(double value) const override { return ::RealText(value, "."); }
};

void Solve(benchmark::State& state)
{
    const TSolverState system = WellConditioned(static_cast<int>(state.range(0)));
    TSolverState s;
    TNullTranscript transcript;
    for (auto _ : state) {
        s = system;
        EliminateForward(s);
        BackSubstitute(s, transcript);
        benchmark::DoNotOptimize(s.x[1]);
    }
}
BENCHMARK(Solve)->Name("EliminateForward+BackSubstitute")->Arg(10)->Arg(50);

// The same solve in the other arithmetics, pairwise as the program's: binary64
// in every operation, and 15 decimal digits (the bench system's binary64
// entries rounded to them once).
void SolveInBinary64(benchmark::State& state)
{
    const TSolverState system = WellConditioned(static_cast<int>(state.range(0)));
    TSolverStateOf<double> s;
    const TBinary64Arithmetic arith;
    for (auto _ : state) {
        s = system;
        EliminateForward(s, arith, TPivoting::Pairs);
        BackSubstituteOnly(s, arith);
        benchmark::DoNotOptimize(s.x[1]);
    }
}
BENCHMARK(SolveInBinary64)->Name("solve in binary64")->Arg(50);

void SolveInDecimal(benchmark::State& state)
{
    const TSolverState binary = WellConditioned(static_cast<int>(state.range(0)));
    const TDecimalArithmetic arith{TDecimalFormat(15, false)};
    TSolverStateOf<TDecimal> system, s;
    system.n = binary.n;
    for (int i = 1; i <= binary.n; ++i) {
        for (int j = 1; j <= binary.n; ++j)
            system.a(i, j) = arith.format.FromExact(ExactOf(binary.a(i, j)));
        system.b[i] = arith.format.FromExact(ExactOf(binary.b[i]));
    }
    for (auto _ : state) {
        s = system;
        EliminateForward(s, arith, TPivoting::Pairs);
        BackSubstituteOnly(s, arith);
        benchmark::DoNotOptimize(s.x[1]);
    }
}
BENCHMARK(SolveInDecimal)->Name("solve in 15 decimal digits")->Arg(50);

// The same pairwise interchange and updates in plain binary64, with the same
// closing lines, on the same system.
void SolvePlain(benchmark::State& state)
{
    const TSolverState system = WellConditioned(static_cast<int>(state.range(0)));
    TSolverState s;
    TNullTranscript transcript;
    for (auto _ : state) {
        s = system;
        const int n = s.n;
        for (int k = 1; k < n; ++k)
            for (int r = k + 1; r <= n; ++r) {
                if (std::fabs(s.a(r, k)) > std::fabs(s.a(k, k)))
                    for (int l = k; l <= n; ++l)
                        std::swap(s.a(r, l), s.a(k, l));
                const double pivot = s.a(k, k), lead = s.a(r, k);
                if (pivot == 0)
                    continue;
                s.b[r] -= lead / pivot * s.b[k];
                for (int c = k; c <= n; ++c)
                    s.a(r, c) -= lead / pivot * s.a(k, c);
            }
        for (int k = n; k >= 1; --k) {
            s.x[k] = s.b[k];
            for (int i = n; i > k; --i)
                s.x[k] -= s.x[i] * s.a(k, i);
            s.x[k] /= s.a(k, k);
        }
        transcript.AppendLine("");
        for (int i = 1; i <= n; ++i)
            transcript.AppendLine("x[" + transcript.IntegerText(i) + "]= " + transcript.RealText(s.x[i]));
        benchmark::DoNotOptimize(s.x[1]);
    }
}
BENCHMARK(SolvePlain)->Name("plain binary64 solve")->Arg(10)->Arg(50);

class TKeepingHost : public THost {
public:
    explicit TKeepingHost(const std::vector<std::string>& answers) : answers_(answers) {}
    std::string Prompt(const std::string&, const std::string&, const std::string&) override
    {
        return answers_[next_++];
    }
    void AppendLine(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;

private:
    const std::vector<std::string>& answers_;
    std::size_t next_ = 0;
};

void ScriptedRun(benchmark::State& state)
{
    const std::vector<std::string> answers = Order50Answers();
    TSolverState s;
    for (auto _ : state) {
        TKeepingHost host(answers);
        RunDialogue(s, host, ".");
        if (host.lines.size() != 5203)
            state.SkipWithError("the run did not print 5,203 lines");
        benchmark::DoNotOptimize(host.lines.data());
    }
}
BENCHMARK(ScriptedRun)->Name("RunDialogue order 50 (scripted host)")->Unit(benchmark::kMillisecond);

// The peer of a whole run: the same 2,551 answers read with strtod and the
// same 5,203 lines written with snprintf.
void ScriptedRunPeer(benchmark::State& state)
{
    const std::vector<std::string> answers = Order50Answers();
    for (auto _ : state) {
        std::vector<std::string> lines;
        std::vector<double> values;
        for (const std::string& answer : answers)
            values.push_back(std::strtod(answer.c_str(), nullptr));
        char buffer[64];
        for (int k = 0; k < 5203; ++k) {
            std::snprintf(buffer, sizeof buffer, "a[%d,%d]= %.15g", k / 50, k % 50, values[std::size_t(k) % values.size()]);
            lines.emplace_back(buffer);
        }
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(ScriptedRunPeer)->Name("strtod+snprintf, same answers and lines")->Unit(benchmark::kMillisecond);

// The peer of record: the same answers read with from_chars and the same lines
// written with to_chars, the fastest the standard library offers.
void ScriptedRunPeerCharconv(benchmark::State& state)
{
    const std::vector<std::string> answers = Order50Answers();
    for (auto _ : state) {
        std::vector<std::string> lines;
        std::vector<double> values;
        for (const std::string& answer : answers) {
            double v = 0;
            std::from_chars(answer.data(), answer.data() + answer.size(), v);
            values.push_back(v);
        }
        std::string line;
        for (int k = 0; k < 5203; ++k) {
            char buffer[32];
            line = "a[";
            line.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, k / 50).ptr);
            line += ',';
            line.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, k % 50).ptr);
            line += "]= ";
            line.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, values[std::size_t(k) % values.size()],
                                              std::chars_format::general, 15).ptr);
            lines.push_back(line);
        }
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(ScriptedRunPeerCharconv)->Name("from_chars+to_chars, same answers and lines")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    SetExtendedControlWord();
    benchmark::Initialize(&argc, argv);
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"EliminateForward+BackSubstitute/10", "plain binary64 solve/10"},
        {"EliminateForward+BackSubstitute/50", "plain binary64 solve/50"},
        {"solve in binary64/50", "EliminateForward+BackSubstitute/50"},
        {"solve in 15 decimal digits/50", "EliminateForward+BackSubstitute/50"},
        {"RunDialogue order 50 (scripted host)", "from_chars+to_chars, same answers and lines"},
        {"RunDialogue order 50 (scripted host)", "strtod+snprintf, same answers and lines"},
    };
    const auto byKind = RegisterByKind();
    pairs.insert(pairs.end(), byKind.begin(), byKind.end());
    TRatioReporter reporter(pairs);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

// gauss-console as a script runs it, through real pipes, against the lower
// bound of bench/ConsoleLowerBound.cpp on the same input: 10,000 runs of
// order 5 and 100,000 runs of order 1, integers and short decimals as typed;
// and 100 runs of order 50 with the step view against the same without.
// Each iteration starts the program, writes the input into its standard input
// from a second thread, and reads its standard output to the end.

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>
#include <unistd.h>

extern char** environ;

namespace {

std::string Runs(int n, int count)
{
    std::mt19937_64 random(static_cast<std::uint64_t>(n) * 1000003u + static_cast<std::uint64_t>(count));
    std::uniform_int_distribution<int> integer(-99, 99), thousandths(-9999, 9999);
    std::string input;
    for (int run = 0; run < count; ++run) {
        input += std::to_string(n) + "\n";
        for (int k = 0; k < n * n + n; ++k) {
            char text[16];
            if (random() % 2) {
                input.append(text, static_cast<std::size_t>(std::snprintf(text, sizeof text, "%d", integer(random))));
            } else {
                const int v = thousandths(random);
                input.append(text, static_cast<std::size_t>(std::snprintf(text, sizeof text, "%s%d.%03d",
                                                                          v < 0 ? "-" : "", std::abs(v) / 1000,
                                                                          std::abs(v) % 1000)));
            }
            input += '\n';
        }
    }
    return input;
}

// Runs program with input on standard input; returns how many bytes it wrote.
std::size_t Pipe(const char* program, const std::string& input, std::vector<const char*> arguments = {})
{
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    for (const int fd : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(in[1]);
        ::close(out[0]);
        return 0;
    }
    std::thread writer([&] {
        for (std::size_t done = 0; done < input.size();) {
            const ssize_t put = ::write(in[1], input.data() + done, input.size() - done);
            if (put <= 0)
                break;
            done += static_cast<std::size_t>(put);
        }
        ::close(in[1]);
    });
    std::size_t total = 0;
    char buffer[1 << 16];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        total += static_cast<std::size_t>(got);
    writer.join();
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? total : 0;
}

void Console(benchmark::State& state, const char* program, int n, int count, bool steps = false)
{
    const std::string input = Runs(n, count);
    std::vector<const char*> arguments;
    if (program == std::string(GAUSS_CONSOLE))
        arguments.push_back("--decimal-separator=.");
    if (steps)
        arguments.push_back("--steps");
    for (auto _ : state)
        if (Pipe(program, input, arguments) == 0)
            state.SkipWithError("the program failed or wrote nothing");
}

BENCHMARK_CAPTURE(Console, gauss_console_order5, GAUSS_CONSOLE, 5, 10000)->Name("gauss-console 10,000 runs of order 5")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Console, lower_bound_order5, GAUSS_CONSOLE_LOWER_BOUND, 5, 10000)
    ->Name("lower bound 10,000 runs of order 5")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Console, gauss_console_order1, GAUSS_CONSOLE, 1, 100000)
    ->Name("gauss-console 100,000 runs of order 1")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Console, lower_bound_order1, GAUSS_CONSOLE_LOWER_BOUND, 1, 100000)
    ->Name("lower bound 100,000 runs of order 1")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Console, gauss_console_order50_steps, GAUSS_CONSOLE, 50, 100, true)
    ->Name("gauss-console --steps 100 runs of order 50")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Console, gauss_console_order50, GAUSS_CONSOLE, 50, 100)
    ->Name("gauss-console 100 runs of order 50")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
        {"gauss-console 10,000 runs of order 5", "lower bound 10,000 runs of order 5"},
        {"gauss-console 100,000 runs of order 1", "lower bound 100,000 runs of order 1"},
        {"gauss-console --steps 100 runs of order 50", "gauss-console 100 runs of order 50"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

#pragma once
// Console output as usual, then one line a pair: how long ours takes against
// its peer on the same inputs (below 1 means ours is faster).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of benchmark names: {ours, peer}; differences: {whole, part}, printed
    // as whole - part in milliseconds.
    explicit TRatioReporter(std::vector<std::pair<std::string, std::string>> pairs,
                            std::vector<std::pair<std::string, std::string>> differences = {})
        : ConsoleReporter(OO_None), pairs_(std::move(pairs)), differences_(std::move(differences))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                seconds_[BaseName(run.benchmark_name())] = run.GetAdjustedRealTime();
                units_[BaseName(run.benchmark_name())] = run.time_unit;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nratios (ours / peer, real time):\n");
        for (const auto& [ours, peer] : pairs_) {
            const auto a = seconds_.find(ours), b = seconds_.find(peer);
            if (a != seconds_.end() && b != seconds_.end())
                std::printf("  %-44s / %-36s = %6.3f\n", ours.c_str(), peer.c_str(), a->second / b->second);
        }
        for (const auto& [whole, part] : differences_) {
            const auto a = seconds_.find(whole), b = seconds_.find(part);
            if (a != seconds_.end() && b != seconds_.end())
                std::printf("  %-44s - %-36s = %8.1f ms\n", whole.c_str(), part.c_str(),
                            (a->second - b->second) * Milliseconds(a->first));
        }
        std::fflush(stdout);
    }

private:
    // "name/10/iterations:3/real_time" -> "name/10": the settings are not part of the name.
    static std::string BaseName(std::string name)
    {
        for (const char* setting : {"/iterations:", "/real_time", "/min_time:", "/repeats:"})
            if (const auto at = name.find(setting); at != std::string::npos)
                name.erase(at);
        return name;
    }

    // GetAdjustedRealTime is in the run's own unit.
    double Milliseconds(const std::string& name) const
    {
        switch (units_.at(name)) {
        case benchmark::kNanosecond: return 1e-6;
        case benchmark::kMicrosecond: return 1e-3;
        case benchmark::kMillisecond: return 1;
        case benchmark::kSecond: return 1e3;
        }
        return 1;
    }

    std::vector<std::pair<std::string, std::string>> pairs_;
    std::vector<std::pair<std::string, std::string>> differences_;
    std::map<std::string, double> seconds_;
    std::map<std::string, benchmark::TimeUnit> units_;
};

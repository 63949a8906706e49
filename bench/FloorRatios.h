#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora::bench {

// The console report, and at its end each figure beside its floor: the least the same work can cost on this
// machine, measured in the same run, and how many times the floor the figure is.
class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string figure;
        std::string floor;
    };
    explicit FloorRatioReporter(std::vector<Pair> pairs)
        : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-48s %12s %12s %8s\n", "figure / floor (medians)", "figure", "floor", "ratio");
        for (const auto& pair : m_pairs) {
            const auto figure = m_seconds.find(pair.figure);
            const auto floor = m_seconds.find(pair.floor);
            if (figure == m_seconds.end() || floor == m_seconds.end())
                continue; // not run (a --benchmark_filter)
            std::printf("%-48s %9.3f ms %9.3f ms %7.2fx\n", (pair.figure + " / " + pair.floor).c_str(),
                        figure->second * 1e3, floor->second * 1e3, figure->second / floor->second);
        }
    }

private:
    std::vector<Pair> m_pairs;
    std::map<std::string, double> m_seconds;
};

} // namespace velmora::bench

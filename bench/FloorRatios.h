#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora::bench {

// The console report, and at its end each figure beside its floor: the least the same work can cost on this
// machine, measured in the same run, and how many times the floor the figure is. A figure is a time, or a
// counter the benchmark sets (peak memory).
class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        Pair(std::string figureName, std::string floorName, std::string counterName = {})
            : figure(std::move(figureName))
            , floor(std::move(floorName))
            , counter(std::move(counterName)) {}
        std::string figure;
        std::string floor;
        std::string counter; // compared instead of the time when named: "peak_MiB"
    };
    explicit FloorRatioReporter(std::vector<Pair> pairs)
        : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            m_figures[{run.run_name.function_name, ""}] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            for (const auto& [name, counter] : run.counters)
                m_figures[{run.run_name.function_name, name}] = counter.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-48s %13s %13s %8s\n", "figure / floor (medians)", "figure", "floor", "ratio");
        for (const auto& pair : m_pairs) {
            const auto figure = m_figures.find({pair.figure, pair.counter});
            const auto floor = m_figures.find({pair.floor, pair.counter});
            if (figure == m_figures.end() || floor == m_figures.end())
                continue; // not run (a --benchmark_filter)
            const char* unit = pair.counter.empty() ? "ms" : "MiB";
            std::printf("%-48s %9.3f %-3s %9.3f %-3s %7.2fx\n", (pair.figure + " / " + pair.floor).c_str(),
                        figure->second, unit, floor->second, unit, figure->second / floor->second);
        }
    }

private:
    std::vector<Pair> m_pairs;
    std::map<std::pair<std::string, std::string>, double> m_figures; // by benchmark and counter ("" = ms)
};

} // namespace velmora::bench

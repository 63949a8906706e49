#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora::bench {

// The console report, and at its end each figure beside its floor: the least the same work can cost on this
// machine, measured in the same run, and how many times the floor the figure is. Either side is a benchmark's time
// or a counter a benchmark sets: peak memory, or the time of a floor run in turn with its figure.
class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    // A benchmark's median time in ms, or one of its counters when named ("peak_MiB", "same_size_floor_ms").
    struct Measure {
        Measure(std::string benchmarkName, std::string counterName = {})
            : benchmark(std::move(benchmarkName))
            , counter(std::move(counterName)) {}
        std::string benchmark;
        std::string counter;
        [[nodiscard]] std::string label() const { return counter.empty() ? benchmark : benchmark + "." + counter; }
    };
    struct Pair {
        Measure figure;
        Measure floor;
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
        std::printf("\n%-64s %13s %13s %8s\n", "figure / floor (medians)", "figure", "floor", "ratio");
        for (const auto& [figureMeasure, floorMeasure] : m_pairs) {
            const auto figure = m_figures.find({figureMeasure.benchmark, figureMeasure.counter});
            const auto floor = m_figures.find({floorMeasure.benchmark, floorMeasure.counter});
            if (figure == m_figures.end() || floor == m_figures.end())
                continue; // not run (a --benchmark_filter)
            const char* unit = figureMeasure.counter.ends_with("MiB") ? "MiB" : "ms";
            const std::string label = figureMeasure.label() + " / " + floorMeasure.label();
            // A floor of nothing (an idle window that used no CPU tick) has no ratio: the figures stand alone.
            if (floor->second > 0)
                std::printf("%-64s %9.3f %-3s %9.3f %-3s %7.2fx\n", label.c_str(), figure->second, unit, floor->second,
                            unit, figure->second / floor->second);
            else
                std::printf("%-64s %9.3f %-3s %9.3f %-3s %8s\n", label.c_str(), figure->second, unit, floor->second,
                            unit, "-");
        }
    }

private:
    std::vector<Pair> m_pairs;
    std::map<std::pair<std::string, std::string>, double> m_figures; // by benchmark and counter ("" = ms)
};

} // namespace velmora::bench

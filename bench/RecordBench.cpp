/*
 * Times loading and saving each of the three record kinds on the shared sample saves, and loading
 * the catalogue beside a bare read of its file as its floor. Every benchmark repeats five times
 * and reports only its aggregates, so the catalogue's median can be set beside its floor's median.
 */
#include "BenchFolder.h"
#include "core/legend/Baza_BL.h"
#include "core/masterleague/Baza_ML.h"
#include "core/option/Baza_Option.h"
#include "core/relink/Baza_Relink.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace velmora::bench {
namespace {

// Picks the sample file at compile time: Baza_Option gets option, Baza_ML gets ml, and any other
// Record falls to bl, as Baza_BL does.
template <class Record> std::filesystem::path pathOf(const samples::SampleFolder& files) {
    if constexpr (std::is_same_v<Record, Baza_Option>)
        return files.option;
    else if constexpr (std::is_same_v<Record, Baza_ML>)
        return files.ml;
    else
        return files.bl;
}

template <class Record> void RecordLoad(benchmark::State& state) {
    const auto path = pathOf<Record>(sampleFolder());
    Record record;
    for (auto _ : state)
        benchmark::DoNotOptimize(record.Wczytaj(path));
}

template <class Record> void RecordSave(benchmark::State& state) {
    const auto path = pathOf<Record>(sampleFolder());
    Record record;
    // Loaded once outside the loop, so each timed Zapisz writes real contents back over the same
    // file.
    record.Wczytaj(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(record.Zapisz(path));
}

void CatalogueLoad(benchmark::State& state) {
    const auto path = sampleFolder().edit;
    for (auto _ : state) {
        // Constructed inside the loop, so each iteration also times building an empty catalogue.
        Baza_Relink catalogue;
        benchmark::DoNotOptimize(catalogue.Wczytaj(path));
    }
}

// The least a load of the catalogue can cost: the file read with one read() into new memory.
void CatalogueReadFloor(benchmark::State& state) {
    const auto path = sampleFolder().edit;
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    for (auto _ : state) {
        const int file = ::open(path.c_str(), O_RDONLY);
        // New memory on every iteration, as a load would allocate it, freed again at the end of
        // that iteration.
        std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
        benchmark::DoNotOptimize(::read(file, bytes.get(), size));
        ::close(file);
    }
}

BENCHMARK(RecordLoad<Baza_Option>)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RecordLoad<Baza_ML>)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RecordLoad<Baza_BL>)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RecordSave<Baza_Option>)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RecordSave<Baza_ML>)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RecordSave<Baza_BL>)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(CatalogueLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(CatalogueReadFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace velmora::bench

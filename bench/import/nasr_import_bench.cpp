// The NASR import of a national-size cycle: the synthetic national data set (about 20,000 sites
// and 24,000 runways) written as the five CSV files, read and imported into a fresh data folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "data/national_dataset.h"
#include "nasr/nasr_import.h"
#include "nasr_csv_writer.h"

namespace {

namespace fs = std::filesystem;

const fs::path& NationalCsv() {
  static const fs::path folder = [] {
    const auto& dataset = kestro::bench::GetNationalDataset();
    fs::path csv = dataset.folder / "nasr-csv";
    kestro::nasr_csv::WriteNasrCsv(dataset.folder, csv);
    return csv;
  }();
  return folder;
}

void BM_ImportNationalNasr(benchmark::State& state) {
  const fs::path& csv = NationalCsv();
  const fs::path target = csv.parent_path() / "imported";
  kestro::DataFiles store;
  store.DataFolder = target.string() + "/";
  std::size_t airports = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    const kestro::nasr::NasrFiles files = kestro::nasr::ReadNasrFolder(csv);
    const auto result = kestro::nasr::ImportNasr(files, store, [](std::string_view) {});
    if (!result.ok) throw std::runtime_error(result.message);
    airports = result.airports;
    benchmark::DoNotOptimize(result.runways);
  }
  state.counters["airports"] = static_cast<double>(airports);
}
BENCHMARK(BM_ImportNationalNasr)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

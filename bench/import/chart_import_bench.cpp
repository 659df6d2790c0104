// The chart import of a whole sectional: a 16,658 x 12,340 pixel 8-bit palette GeoTIFF (LZW, 300
// dpi, the size of the FAA's San Francisco sectional) generated with GDAL, imported into a fresh
// data folder. The peak resident memory of the process is reported as well.
#include <benchmark/benchmark.h>
#include <cpl_conv.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "chart_import/chart_import.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 16658;
constexpr int kHeight = 12340;
constexpr double kPixelMetres = 42.3333;

// Patches of colour with a little noise, so LZW has work to do as on a real chart.
std::uint8_t Pixel(int x, int y) {
  const auto noise = static_cast<unsigned>(x * 2654435761u ^ y * 2246822519u) >> 29;
  return static_cast<std::uint8_t>(((x / 37 + y / 53) * 7 + noise) % 64);
}

// Generated on first use into a folder of its own, removed with the import's files at exit.
struct Sectional {
  fs::path folder;
  fs::path tif;
  Sectional(const Sectional&) = delete;
  Sectional& operator=(const Sectional&) = delete;
  ~Sectional() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  Sectional() {
    folder = fs::temp_directory_path() / ("kestro-bench-sectional-" + std::to_string(getpid()));
    fs::create_directories(folder);
    tif = folder / "Benchville SEC.tif";
    GDALAllRegister();
    CPLSetConfigOption("GDAL_CACHEMAX", "64");
    char** options = CSLSetNameValue(nullptr, "COMPRESS", "LZW");
    GDALDataset* data = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        tif.c_str(), kWidth, kHeight, 1, GDT_Byte, options);
    CSLDestroy(options);
    if (data == nullptr) throw std::runtime_error("cannot create " + tif.string());
    std::array<double, 6> transform{-kWidth / 2.0 * kPixelMetres,
                                    kPixelMetres,
                                    0,
                                    kHeight / 2.0 * kPixelMetres,
                                    0,
                                    -kPixelMetres};
    data->SetGeoTransform(transform.data());
    OGRSpatialReference srs;
    srs.importFromProj4(
        "+proj=lcc +lat_1=45 +lat_2=33 +lat_0=38.5 +lon_0=-90.5 +datum=NAD83 +units=m +no_defs");
    data->SetSpatialRef(&srs);
    GDALRasterBand* band = data->GetRasterBand(1);
    GDALColorTable table;
    for (int i = 0; i < 256; ++i) {
      const GDALColorEntry entry{static_cast<short>(i), static_cast<short>(255 - i),
                                 static_cast<short>(i / 2), 255};
      table.SetColorEntry(i, &entry);
    }
    band->SetColorTable(&table);
    band->SetColorInterpretation(GCI_PaletteIndex);
    std::vector<std::uint8_t> row(kWidth);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) row[static_cast<std::size_t>(x)] = Pixel(x, y);
      if (band->RasterIO(GF_Write, 0, y, kWidth, 1, row.data(), kWidth, 1, GDT_Byte, 0, 0,
                         nullptr) != CE_None) {
        throw std::runtime_error("cannot write " + tif.string());
      }
    }
    GDALClose(data);
    CPLSetConfigOption("GDAL_CACHEMAX", nullptr);
  }
};

void BM_ImportWholeSectional(benchmark::State& state) {
  static const Sectional sectional;
  const std::string data = (sectional.folder / "data").string() + "/";
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    const kestro::ChartImportResult result = kestro::ImportChart(sectional.tif, data, {});
    if (!result.ok) throw std::runtime_error(result.message);
    benchmark::DoNotOptimize(result.chart.Scale);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["megapixels"] = kWidth * static_cast<double>(kHeight) / 1e6;
}
BENCHMARK(BM_ImportWholeSectional)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

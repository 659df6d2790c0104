// The chart window reader beside GDAL on the same work: a 1280 x 1000 picture centred in a
// generated 8-bit chart image, at zoom 3.5 (reducing), 1 and 0.58 (enlarging), nearest
// neighbour. Each load opens the file, reads the window and closes the file, as the chart window
// does. Two images are generated into a temporary folder at start and removed at exit: 16000 x
// 12000 (192 MB) and 8000 x 6000 (48 MB), so the memory counters show what follows the file's
// size.
//
// Counters: peak_heap_MB is the most heap in use during one load above what was in use before
// it, the output picture included (sampled after every destination row and, for GDAL, in its
// progress callback and before the dataset is closed).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "charts/chart_window_loader.h"
#include "charts/raster_map.h"

#ifdef KESTRO_BENCH_GDAL
#include <cpl_conv.h>
#include <gdal.h>
#include <gdal_priv.h>
#endif

namespace kestro {
namespace {

constexpr std::int32_t kPictureWidth = 1280;
constexpr std::int32_t kPictureHeight = 1000;
constexpr std::array<double, 3> kZooms = {3.5, 1.0, 0.58};

struct ImageSpec {
  const char* name;
  std::int32_t width;
  std::int32_t height;
};
constexpr std::array<ImageSpec, 2> kImages = {
    {{"Chart 16000x12000", 16000, 12000}, {"Chart 8000x6000", 8000, 6000}}};

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
}

// Writes an uncompressed 8-bit BMP, rows bottom-up, a chart-like pattern of tints and lines.
void WriteChartImage(const std::filesystem::path& path, const ImageSpec& spec) {
  const auto width = static_cast<std::uint32_t>(spec.width);
  const auto height = static_cast<std::uint32_t>(spec.height);
  const std::uint32_t rowBytes = (width + 3U) / 4U * 4U;
  const std::uint32_t pixelOffset = 14 + 40 + 1024;
  std::string head = "BM";
  PutLittleEndian(head, pixelOffset + rowBytes * height, 4);
  PutLittleEndian(head, 0, 4);
  PutLittleEndian(head, pixelOffset, 4);
  PutLittleEndian(head, 40, 4);
  PutLittleEndian(head, width, 4);
  PutLittleEndian(head, height, 4);
  PutLittleEndian(head, 1, 2);
  PutLittleEndian(head, 8, 2);
  PutLittleEndian(head, 0, 4);
  PutLittleEndian(head, rowBytes * height, 4);
  PutLittleEndian(head, 2835, 4);
  PutLittleEndian(head, 2835, 4);
  PutLittleEndian(head, 256, 4);
  PutLittleEndian(head, 0, 4);
  for (std::uint32_t i = 0; i < 256; ++i) {
    const std::uint32_t grey = i == 255 ? 255 : i * 3 % 256;
    head += {static_cast<char>(grey), static_cast<char>(255 - i / 2), static_cast<char>(i), 0};
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(head.data(), static_cast<std::streamsize>(head.size()));
  std::string row(rowBytes, '\0');
  for (std::uint32_t stored = 0; stored < height; ++stored) {
    const std::uint32_t y = height - 1 - stored;
    for (std::uint32_t x = 0; x < width; ++x) {
      const bool line = x % 600 == 0 || y % 600 == 0;
      row[x] = static_cast<char>(line ? 0U : (x / 97 + y / 89) % 200 + 20);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
}

class GeneratedCharts {
 public:
  GeneratedCharts() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kestro-bench-charts-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    for (const ImageSpec& spec : kImages) {
      WriteChartImage(folder_ / (std::string(spec.name) + ".bmp"), spec);
    }
  }
  ~GeneratedCharts() {
    std::error_code error;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
  }
  GeneratedCharts(const GeneratedCharts&) = delete;
  GeneratedCharts& operator=(const GeneratedCharts&) = delete;

  [[nodiscard]] std::string DataFolder() const { return folder_.string() + "/"; }
  [[nodiscard]] std::filesystem::path Path(const ImageSpec& spec) const {
    return folder_ / (std::string(spec.name) + ".bmp");
  }

 private:
  std::filesystem::path folder_;
};

const GeneratedCharts& Charts() {
  static const GeneratedCharts charts;
  return charts;
}

// Heap bytes in use: small blocks in the arenas and large ones mapped on their own.
std::size_t HeapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

struct Case {
  const ImageSpec& image;
  double zoom;
  ChartWindowRect window;
};

Case TakeCase(const benchmark::State& state) {
  const ImageSpec& image = kImages[static_cast<std::size_t>(state.range(1))];
  const double zoom = kZooms[static_cast<std::size_t>(state.range(0))];
  return {
      image, zoom,
      ChartWindowAround(kPictureHeight, kPictureWidth, image.width / 2, image.height / 2, zoom)};
}

void SetLabels(benchmark::State& state, const Case& c, std::size_t peak) {
  state.SetLabel(std::string(c.image.name) + " zoom " + std::to_string(c.zoom).substr(0, 4));
  state.counters["peak_heap_MB"] = static_cast<double>(peak) / 1.0e6;
}

void BM_KestroLoadChartWindow(benchmark::State& state) {
  const Case c = TakeCase(state);
  RasterMap chart;
  chart.FileName = c.image.name;
  chart.ImageHeight = c.image.height;
  chart.ImageWidth = c.image.width;
  const std::string folder = Charts().DataFolder();
  const std::int32_t centreX = c.image.width / 2;
  const std::int32_t centreY = c.image.height / 2;

  const std::size_t before = HeapInUse();
  std::size_t peak = before;
  LoadChartWindow(chart, kPictureHeight, kPictureWidth, centreX, centreY, c.zoom, folder, nullptr,
                  [&] { peak = std::max(peak, HeapInUse()); });
  if (!chart.Loaded) {
    state.SkipWithError("the chart image did not load");
    return;
  }
  chart.Bitmap = ChartImage{};
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    LoadChartWindow(chart, kPictureHeight, kPictureWidth, centreX, centreY, c.zoom, folder, nullptr,
                    {});
    benchmark::DoNotOptimize(chart.Bitmap.pixels.data());
  }
  SetLabels(state, c, peak - before);
}

#ifdef KESTRO_BENCH_GDAL

struct HeapWatch {
  std::size_t peak = 0;
  void Sample() { peak = std::max(peak, HeapInUse()); }
};

int CPL_STDCALL SampleHeap(double /*complete*/, const char* /*message*/, void* data) {
  static_cast<HeapWatch*>(data)->Sample();
  return TRUE;
}

// Opens the image, reads the window into the picture by nearest neighbour, closes it.
bool GdalLoad(const std::filesystem::path& path, const ChartWindowRect& w,
              std::vector<std::uint8_t>& picture, HeapWatch* watch) {
  GDALDataset* dataset =
      GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
  if (dataset == nullptr) return false;
  GDALRasterIOExtraArg extra;
  INIT_RASTERIO_EXTRA_ARG(extra);
  extra.eResampleAlg = GRIORA_NearestNeighbour;
  if (watch != nullptr) {
    extra.pfnProgress = SampleHeap;
    extra.pProgressData = watch;
  }
  const CPLErr error = dataset->GetRasterBand(1)->RasterIO(
      GF_Read, w.left, w.top, w.sourceWidth, w.sourceHeight, picture.data(), kPictureWidth,
      kPictureHeight, GDT_Byte, 0, 0, &extra);
  if (watch != nullptr) watch->Sample();
  GDALClose(dataset);
  return error == CE_None;
}

void BM_GdalRasterIO(benchmark::State& state) {
  static const bool registered = [] {
    GDALAllRegister();
    // No side-car files to look for: GDAL's open does no folder listing or .aux.xml reading.
    CPLSetConfigOption("GDAL_DISABLE_READDIR_ON_OPEN", "EMPTY_DIR");
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    return true;
  }();
  benchmark::DoNotOptimize(registered);
  const Case c = TakeCase(state);
  const std::filesystem::path path = Charts().Path(c.image);

  HeapWatch watch;
  const std::size_t before = HeapInUse();
  bool read = false;
  {
    std::vector<std::uint8_t> picture(std::size_t{kPictureWidth} * kPictureHeight);
    read = GdalLoad(path, c.window, picture, &watch);
  }
  if (!read) {
    state.SkipWithError("GDAL did not read the window");
    return;
  }
  std::vector<std::uint8_t> picture(std::size_t{kPictureWidth} * kPictureHeight);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    GdalLoad(path, c.window, picture, nullptr);
    benchmark::DoNotOptimize(picture.data());
  }
  SetLabels(state, c, watch.peak - before);
}

#endif

// Arguments: the zoom (3.5, 1, 0.58) and the image (16000 x 12000, 8000 x 6000).
void Cases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"zoom", "image"})->Unit(benchmark::kMillisecond);
  for (std::int64_t image = 0; image < 2; ++image) {
    for (std::int64_t zoom = 0; zoom < 3; ++zoom) b->Args({zoom, image});
  }
}

BENCHMARK(BM_KestroLoadChartWindow)->Apply(Cases);
#ifdef KESTRO_BENCH_GDAL
BENCHMARK(BM_GdalRasterIO)->Apply(Cases);
#endif

}  // namespace
}  // namespace kestro

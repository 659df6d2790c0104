/*
 * Works out which part of the source bitmap a picture needs and loads it into the chart.
 * ChartWindowAround turns the picture size, centre and zoom into a source rectangle, keeping its
 * arithmetic inside 32 bits. LoadChartWindow resets and sizes chart.Bitmap, probes the image size
 * when the chart lacks one, then reads the rectangle and sets Loaded only after the read returns.
 */
#include "charts/chart_window_loader.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>

#include "charts/bitmap_reader.h"
#include "charts/chart_file.h"

namespace kestro {
namespace {

// Round half to even into a 32-bit count; sizes beyond it are taken at its bounds.
[[nodiscard]] std::int32_t Round32(double value) noexcept {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // NaN compares false with both bounds and would pass through the clamp, so it is turned into 0
  // here; infinities clamp to the bounds.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::nearbyint(std::clamp(value, kLow, kHigh)));
}

[[nodiscard]] std::int32_t Difference32(std::int32_t a, std::int32_t b) noexcept {
  // The subtraction is done in 64 bits so it cannot overflow; for example, INT32_MIN minus 1
  // clamps to INT32_MIN.
  const std::int64_t d = std::int64_t{a} - b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      d, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ChartWindowRect ChartWindowAround(std::int32_t h, std::int32_t w, std::int32_t centreX,
                                  std::int32_t centreY, double zoom) noexcept {
  ChartWindowRect rect;
  rect.top = Difference32(centreY, Round32(h / 2.0 * zoom));
  rect.left = Difference32(centreX, Round32(w / 2.0 * zoom));
  rect.sourceHeight = Round32(h * zoom);
  rect.sourceWidth = Round32(w * zoom);
  return rect;
}

void LoadChartWindow(RasterMap& chart, std::int32_t h, std::int32_t w, std::int32_t centreX,
                     std::int32_t centreY, double zoom, const std::string& dataFolder,
                     UserMessages* messages, const EventPump& pump) {
  // Loaded is cleared first, so an early return or a thrown read leaves the chart marked unloaded.
  chart.Loaded = false;
  const ChartWindowRect rect = ChartWindowAround(h, w, centreX, centreY, zoom);
  // The picture is sized before the name check, so an empty name still leaves a w × h picture.
  chart.Bitmap.Resize(w, h);
  FillBitmap(chart.Bitmap);
  if (chart.FileName.empty()) return;
  const std::filesystem::path path = ChartFilePath(dataFolder, chart.FileName, ".bmp");
  // Only an unknown size is probed; a size from the chart file is kept, and a probe that returns
  // nothing leaves both at zero.
  if (chart.ImageHeight == 0 || chart.ImageWidth == 0) {
    if (const auto size = ReadBitmapSize(path, messages)) {
      chart.ImageHeight = size->height;
      chart.ImageWidth = size->width;
    }
  }
  try {
    ReadBitmapWindow(path, rect.top, rect.left, rect.sourceHeight, rect.sourceWidth, 0, 0,
                     chart.Bitmap, messages, pump);
    chart.Loaded = true;
  } catch (const std::exception&) {
    // Reported by the chart window ("Image failed to load."), not here.
  }
}

}  // namespace kestro

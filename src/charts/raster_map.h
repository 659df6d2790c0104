#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "charts/chart_image.h"
#include "common/date_time.h"
#include "data/chart_airports.h"

namespace kestro {

// A chart: its base name, edition date, georeferencing and the display image of its visible
// window. Latitudes are degrees north, longitudes degrees east (west negative). YBottom and YTop
// count rows up from the bottom edge; every other row counts down from the top edge.
struct RasterMap {
  std::string FileName;  // base name, without folder and extension
  DateTime ChartDate = 0;
  double StdParallel1 = 0;
  double StdParallel2 = 0;
  double CentralMeridian = 0;  // from the metadata; shown, not used by any computation
  double OriginLatitude = 0;   // likewise
  double LatBottom = 0;        // also the origin latitude of the projection
  double LonLeft = 0;          // also the origin longitude of the projection
  double LatTop = 0;
  double LonRight = 0;
  double Scale = 0.0157;  // image pixels per projected metre
  double Rotate = 2.0;    // degrees, larger is more clockwise
  std::int32_t XLeft = 0;
  std::int32_t YBottom = 0;
  std::int32_t XRight = 0;
  std::int32_t YTop = 0;
  std::int32_t ImageHeight = 0;
  std::int32_t ImageWidth = 0;
  ChartImage Bitmap;  // the display image; kept by ResetChart
  bool Loaded = false;

  // Calibrated charts have their corner pixel set.
  [[nodiscard]] bool IsCalibrated() const noexcept { return XLeft > 0 && YBottom > 0; }
};

// Empties the name, sets every number to 0 but Scale (0.0157) and Rotate (2.0), clears Loaded and
// keeps the Bitmap.
void ResetChart(RasterMap& chart);

// Strictly inside the chart's box.
[[nodiscard]] bool InsideCurrentChart(const RasterMap& chart, double lat, double lon) noexcept;

// An airport diagram's name holds "AD" (upper case, anywhere).
[[nodiscard]] bool IsAirportDiagramName(std::string_view name) noexcept;

// The chart on show, one for the whole program, with the airports of its box.
struct ChartOnShow {
  RasterMap CurrentChart;
  ChartAirports airports;
};

}  // namespace kestro

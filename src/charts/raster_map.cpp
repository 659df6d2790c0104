/*
 * Resets a chart record and answers two small questions about charts.
 */
#include "charts/raster_map.h"

#include <utility>

namespace kestro {

void ResetChart(RasterMap& chart) {
  // The bitmap is moved out first so that assigning a fresh RasterMap does not drop it.
  ChartImage bitmap = std::move(chart.Bitmap);
  chart = RasterMap{};
  chart.Bitmap = std::move(bitmap);
}

bool InsideCurrentChart(const RasterMap& chart, double lat, double lon) noexcept {
  // The test is strict, so points on the box's edges count as outside.
  return chart.LatBottom < lat && lat < chart.LatTop && chart.LonLeft < lon && lon < chart.LonRight;
}

bool IsAirportDiagramName(std::string_view name) noexcept {
  return name.find("AD") != std::string_view::npos;
}

}  // namespace kestro

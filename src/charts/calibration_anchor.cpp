#include "charts/calibration_anchor.h"

#include <algorithm>

#include "charts/georeference.h"

namespace kestro {

std::optional<AnchorMove> MoveAnchor(const RasterMap& chart, double latBottom, double lonLeft) {
  const std::optional<ChartPixel> pixel = LatLonToPixel(chart, latBottom, lonLeft);
  const std::optional<double> n = ConeConstant(chart.StdParallel1, chart.StdParallel2);
  if (!pixel || !n) return std::nullopt;
  return AnchorMove{latBottom, lonLeft, pixel->x, chart.ImageHeight - pixel->y,
                    chart.Rotate - *n * (lonLeft - chart.LonLeft)};
}

std::optional<BoundingExtents> ExtentsOfBox(const RasterMap& chart, double latBottom,
                                            double lonLeft, double latTop, double lonRight) {
  const std::optional<AnchorMove> anchor = MoveAnchor(chart, latBottom, lonLeft);
  const std::optional<ChartPixel> upperRight = LatLonToPixel(chart, latTop, lonRight);
  if (!anchor || !upperRight) return std::nullopt;
  return BoundingExtents{*anchor, upperRight->x, chart.ImageHeight - upperRight->y};
}

std::optional<AnchorMove> LowerLeftFromClick(const RasterMap& chart, std::int32_t cursorX,
                                             std::int32_t cursorY, double cursorLon) {
  if (!chart.IsCalibrated()) return std::nullopt;
  double highest = 0;
  for (std::int32_t x = std::max(cursorX, 0); x < chart.ImageWidth; ++x) {
    const std::optional<GeoPosition> at = PixelToLatLon(chart, x, cursorY);
    if (at && at->lat > highest) highest = at->lat;
  }
  return MoveAnchor(chart, highest, cursorLon);
}

}  // namespace kestro

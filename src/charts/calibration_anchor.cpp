/*
 * Works out new anchor values for a chart from geographic corners through the georeference
 * conversions, without changing the chart. MoveAnchor does the work: ExtentsOfBox and
 * LowerLeftFromClick both end in it. Any failed conversion gives no value.
 */
#include "charts/calibration_anchor.h"

#include <algorithm>

#include "charts/georeference.h"

namespace kestro {

std::optional<AnchorMove> MoveAnchor(const RasterMap& chart, double latBottom, double lonLeft) {
  const std::optional<ChartPixel> pixel = LatLonToPixel(chart, latBottom, lonLeft);
  const std::optional<double> n = ConeConstant(chart.StdParallel1, chart.StdParallel2);
  if (!pixel || !n) return std::nullopt;
  // Pixel rows count down from the top, so the anchor row is ImageHeight - y: height 1000 and y
  // 700 give 300. Moving LonLeft from -100 to -98 with n 0.6 lowers Rotate by 1.2.
  return AnchorMove{latBottom, lonLeft, pixel->x, chart.ImageHeight - pixel->y,
                    chart.Rotate - *n * (lonLeft - chart.LonLeft)};
}

std::optional<BoundingExtents> ExtentsOfBox(const RasterMap& chart, double latBottom,
                                            double lonLeft, double latTop, double lonRight) {
  const std::optional<AnchorMove> anchor = MoveAnchor(chart, latBottom, lonLeft);
  // The upper-right pixel comes from the chart as it is; the anchor move keeps every pixel in
  // place, so it stays valid after the move.
  const std::optional<ChartPixel> upperRight = LatLonToPixel(chart, latTop, lonRight);
  if (!anchor || !upperRight) return std::nullopt;
  return BoundingExtents{*anchor, upperRight->x, chart.ImageHeight - upperRight->y};
}

std::optional<AnchorMove> LowerLeftFromClick(const RasterMap& chart, std::int32_t cursorX,
                                             std::int32_t cursorY, double cursorLon) {
  if (!chart.IsCalibrated()) return std::nullopt;
  // Every pixel of the row for any real chart; a width from a damaged chart file (two billion
  // pixels) is sampled instead of walked for minutes.
  constexpr std::int64_t kMostSteps = 65536;
  // A click left of the image starts the walk at column 0.
  const std::int32_t start = std::max(cursorX, 0);
  // The walk takes at most about 65536 samples: a width of 10000 gives step 1, a width near two
  // billion a step near 32768.
  const auto step = static_cast<std::int32_t>(
      std::max<std::int64_t>(1, (std::int64_t{chart.ImageWidth} - start) / kMostSteps));
  // Starting at 0 means a row with no positive converted latitude gives an anchor latitude of 0.
  double highest = 0;
  for (std::int32_t x = start; x < chart.ImageWidth; x += step) {
    const std::optional<GeoPosition> at = PixelToLatLon(chart, x, cursorY);
    if (at && at->lat > highest) highest = at->lat;
  }
  return MoveAnchor(chart, highest, cursorLon);
}

}  // namespace kestro

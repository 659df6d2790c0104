/*
 * Converts between picture pixels and chart pixels for the chart window. The zoom scales the
 * offset from the picture's middle, and the centre chart pixel shifts it. ChartPixelUnder and
 * PicturePointOf undo each other up to rounding, and each turns the row when the picture is
 * mirrored.
 */
#include "charts/chart_view.h"

#include "charts/georeference.h"
#include "common/rounding.h"

namespace kestro {

double ZoomFactorFor(int position) noexcept {
  // The factor grows linearly with position; position 2 gives 1 + 2.5 / 6 ≈ 1.42 chart pixels per
  // screen pixel.
  return 1.0 + (3.5 - 1.0) / (kZoomTrackMax - 1) * (position - 1);
}

PicturePoint ChartPixelUnder(const ScreenGeometry& screen, std::int32_t x,
                             std::int32_t y) noexcept {
  if (screen.mirrored) y = screen.height - y;
  return {static_cast<std::int32_t>(RoundHalfEven((x - screen.width / 2.0) * screen.zoom)) +
              screen.centreX,
          static_cast<std::int32_t>(RoundHalfEven((y - screen.height / 2.0) * screen.zoom)) +
              screen.centreY};
}

std::optional<PicturePoint> PicturePointOf(const RasterMap& chart, const ScreenGeometry& screen,
                                           double lat, double lon) {
  const auto pixel = LatLonToPixel(chart, lat, lon);
  if (!pixel) return std::nullopt;
  PicturePoint point{static_cast<std::int32_t>(RoundHalfEven(
                         (pixel->x - screen.centreX) / screen.zoom + screen.width / 2.0)),
                     static_cast<std::int32_t>(RoundHalfEven(
                         (pixel->y - screen.centreY) / screen.zoom + screen.height / 2.0))};
  if (screen.mirrored) point.y = screen.height - point.y;
  return point;
}

double RecentreDistanceFor(const ScreenGeometry& screen, double scale) noexcept {
  const double side = screen.width < screen.height ? screen.width : screen.height;
  // For example, a 600-pixel smaller side at Scale 0.001 and zoom 1 gives 600 / 0.001 × 0.00025 =
  // 150.
  return side / scale * 0.00025 * screen.zoom;
}

PicturePoint UpperLeftCentre(const ScreenGeometry& screen) noexcept {
  return {static_cast<std::int32_t>(RoundHalfEven(screen.width / 2.0 * screen.zoom)),
          static_cast<std::int32_t>(RoundHalfEven(screen.height / 2.0 * screen.zoom))};
}

}  // namespace kestro

#include "charts/calibration_fit.h"

#include <cmath>
#include <numbers>

namespace kestro {

FitOutcome FitToClick(const RasterMap& chart, double targetLat, double targetLon, double clickX,
                      double clickYFromTop) {
  const std::optional<ImagePoint> predicted = ImagePointOf(chart, targetLat, targetLon);
  if (!predicted) return {std::nullopt, ChartConversionMessage(chart)};
  // Both vectors from the corner pixel, y pointing up.
  const double cx = chart.XLeft;
  const double cy = chart.YBottom;
  const double kx = clickX - cx;
  const double ky = (chart.ImageHeight - clickYFromTop) - cy;
  const double px = predicted->x - cx;
  const double py = predicted->yUp - cy;
  const double clicked = std::hypot(kx, ky);
  const double expected = std::hypot(px, py);
  if (clicked < kCornerClickRadius || expected < kCornerClickRadius) {
    return {std::nullopt,
            "That click is on the grid's lower-left corner, which gives no direction to fit. "
            "Click the intersection shown in the middle of the chart, or press Skip."};
  }
  // The angle from K to P, anticlockwise in a frame with y up, is how far the grid must turn
  // clockwise to carry P onto K.
  double turn = (std::atan2(py, px) - std::atan2(ky, kx)) * 180.0 / std::numbers::pi;
  if (turn > 180) turn -= 360;
  if (turn <= -180) turn += 360;
  return {ScaleRotate{chart.Scale * clicked / expected, chart.Rotate + turn}, {}};
}

ScaleRotate AutoScaleMeans::Add(const ScaleRotate& fit) noexcept {
  ++ScaleSamples;
  ScaleSum += fit.scale;
  ++RotateSamples;
  RotateSum += fit.rotate;
  return {ScaleSum / ScaleSamples, RotateSum / RotateSamples};
}

GeoPosition FirstAutoScaleTarget(const RasterMap& chart) noexcept {
  return {chart.LatBottom, chart.LonRight};
}

std::optional<GeoPosition> NextAutoScaleTarget(const RasterMap& chart,
                                               const GeoPosition& current) noexcept {
  GeoPosition next{current.lat, current.lon + 1.0};
  if (next.lon >= chart.LonRight) {
    next.lon = chart.LonLeft;
    next.lat = current.lat + 1.0;
  }
  // A box that is not a number ends the run rather than letting it go on for ever.
  if (!(next.lat < chart.LatTop)) return std::nullopt;
  return next;
}

}  // namespace kestro

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "charts/georeference.h"
#include "charts/raster_map.h"

namespace kestro {

// The automatic fit of Scale and Rotate: the user clicks where grid intersections really are, and
// each click gives the Scale and Rotate that put its intersection there. The values in use are
// the running means of every fit of the run.

struct ScaleRotate {
  double scale = 0;
  double rotate = 0;
};

// A click closer than this to the corner pixel gives no direction to fit (pixels).
inline constexpr double kCornerClickRadius = 3.0;

// The fit of one click, or the reason it was refused.
struct FitOutcome {
  std::optional<ScaleRotate> fit;
  std::string refusal;
};

// The Scale and Rotate that put the target at the clicked image point (column, row from the
// top), solved in one step about the corner pixel C: with P the point the chart's values
// predict and K the click, Scale x |K - C| / |P - C| and Rotate plus the angle from K - C to
// P - C (y up, clockwise positive). A click on the corner itself, or a chart that cannot convert
// the target, is refused.
[[nodiscard]] FitOutcome FitToClick(const RasterMap& chart, double targetLat, double targetLon,
                                    double clickX, double clickYFromTop);

// The running means of a run: every fit counts, skipped targets too.
struct AutoScaleMeans {
  std::int32_t ScaleSamples = 0;
  std::int32_t RotateSamples = 0;
  double ScaleSum = 0;
  double RotateSum = 0;

  // Adds a fit and returns the means so far.
  ScaleRotate Add(const ScaleRotate& fit) noexcept;
};

// The run's targets: the grid box's lower-right corner first, then the whole-degree
// intersections from (LatBottom + 1, LonLeft) eastward while the longitude stays below
// LonRight, row by row northward while the latitude stays below LatTop.
[[nodiscard]] GeoPosition FirstAutoScaleTarget(const RasterMap& chart) noexcept;
// The target after the given one, or nothing when the run is over.
[[nodiscard]] std::optional<GeoPosition> NextAutoScaleTarget(const RasterMap& chart,
                                                             const GeoPosition& current) noexcept;

}  // namespace kestro

#pragma once

#include <cstdint>
#include <optional>

#include "charts/raster_map.h"

namespace kestro {

// The charts' projection: an ellipsoidal Lambert conformal conic whose origin is the chart box's
// lower-left corner, then a uniform scale into pixels, a rotation about the corner's pixel and a
// shift that puts the corner at (XLeft, YBottom). Angles are degrees at every interface.
//
// Where the projection is undefined (equal standard parallels, a Scale of 0, a point at the cone's
// apex, values that are not numbers) the conversions give nothing instead of letting NaN or
// infinity become coordinates. Callers on every mouse move or fix skip silently; a command the
// user started says so (ChartConversionMessage).

inline constexpr double kChartSemiMajorAxisM = 6378137.0;
inline constexpr double kChartEccentricitySquared = 0.00669438;

struct ProjectedPoint {
  double x = 0;  // metres east
  double y = 0;  // metres north
};
struct GeoPosition {
  double lat = 0;
  double lon = 0;
};
struct ChartPixel {
  std::int32_t x = 0;  // column from the left edge
  std::int32_t y = 0;  // row from the top edge
  bool operator==(const ChartPixel&) const = default;
};

// The projection of a position for standard parallels phi1, phi2 and origin (phi0, lambda0).
[[nodiscard]] std::optional<ProjectedPoint> LambertForward(double lat, double lon, double phi1,
                                                           double phi2, double phi0, double lambda0,
                                                           double e2, double a);
// Its inverse, with exactly three fixed iterations for the latitude.
[[nodiscard]] std::optional<GeoPosition> LambertInverse(double x, double y, double phi1,
                                                        double phi2, double phi0, double lambda0,
                                                        double e2, double a);

// Turns (x, y) about (cx, cy) by angle degrees, clockwise in a frame whose y axis points up.
void RotateAbout(double& x, double& y, double angle, double cx, double cy) noexcept;

// A position's point on the image before rounding: the column, and the row counted up from the
// bottom edge. The calibration fits work with it, so a click is compared with the unrounded point.
struct ImagePoint {
  double x = 0;
  double yUp = 0;
};
[[nodiscard]] std::optional<ImagePoint> ImagePointOf(const RasterMap& chart, double lat,
                                                     double lon);

// The cone constant n of two standard parallels: a change of the origin longitude by d degrees
// turns the whole projected grid by n x d degrees about the cone's apex.
[[nodiscard]] std::optional<double> ConeConstant(double phi1, double phi2);

// Image column and row (from the top) of a position on the chart.
[[nodiscard]] std::optional<ChartPixel> LatLonToPixel(const RasterMap& chart, double lat,
                                                      double lon);
// The position of an image column and row (from the top) on the chart.
[[nodiscard]] std::optional<GeoPosition> PixelToLatLon(const RasterMap& chart, double x, double y);

// What a command the user started says when the chart's georeferencing cannot convert.
[[nodiscard]] std::string ChartConversionMessage(const RasterMap& chart);

}  // namespace kestro

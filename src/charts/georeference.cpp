/*
 * Implements a Lambert conformal conic projection on an ellipsoid, and the chart-pixel mapping
 * built on it. MakeCone derives the cone constants from two standard parallels and an origin
 * latitude. LambertForward and LambertInverse use those constants to convert between
 * latitude/longitude and projected coordinates. The pixel functions then apply the chart's Scale,
 * its XLeft/YBottom offset and its Rotate about that point. Each step returns nothing rather than
 * a non-finite result, so callers get a missing value instead of NaN pixels.
 */
#include "charts/georeference.h"

#include <cmath>
#include <limits>

#include "common/rounding.h"

namespace kestro {
namespace {

// The projection is worked in extended precision, as the chart files were calibrated with it.
using Real = long double;

constexpr Real kPi = 3.141592653589793238462643383279502884L;
constexpr Real kQuarterPi = kPi / 4;
constexpr Real kHalfPi = kPi / 2;
constexpr Real kDegToRad = 0.017453292519943295L;
constexpr Real kRadToDeg = 57.29577951308232L;

// The constants of one cone: n, a F and rho0.
struct Cone {
  Real n = 0;
  Real aF = 0;
  Real rho0 = 0;
  Real e = 0;
};

// This is m = cos φ / √(1 − e² sin² φ).
[[nodiscard]] Real M(Real phi, Real e2) {
  const Real s = std::sin(phi);
  return std::cos(phi) / std::sqrt(1 - e2 * s * s);
}

// t = tan(π/4 − φ/2) / ((1 − e sin φ)/(1 + e sin φ))^(e/2); at the equator this gives tan(π/4) / 1
// = 1.
[[nodiscard]] Real T(Real phi, Real e) {
  const Real s = std::sin(phi);
  return std::tan(kQuarterPi - phi / 2) / std::pow((1 - e * s) / (1 + e * s), e / 2);
}

[[nodiscard]] bool Finite(Real value) noexcept {
  return std::isfinite(value);
}

[[nodiscard]] std::optional<Cone> MakeCone(double phi1Deg, double phi2Deg, double phi0Deg,
                                           double e2, double a) {
  const Real phi1 = phi1Deg * kDegToRad;
  const Real phi2 = phi2Deg * kDegToRad;
  const Real phi0 = phi0Deg * kDegToRad;
  Cone cone;
  cone.e = std::sqrt(static_cast<Real>(e2));
  // Equal standard parallels make both this denominator and the numerator zero, so n comes out NaN
  // and the cone is refused.
  const Real denominator = std::log(T(phi1, cone.e)) - std::log(T(phi2, cone.e));
  cone.n = (std::log(M(phi1, e2)) - std::log(M(phi2, e2))) / denominator;
  if (!Finite(cone.n) || cone.n == 0) return std::nullopt;
  cone.aF = a * M(phi1, e2) / (cone.n * std::pow(T(phi1, cone.e), cone.n));
  // rho0 is the radius at the origin latitude; forward y is measured from it, so the origin
  // latitude on the central meridian maps to y = 0.
  cone.rho0 = cone.aF * std::pow(T(phi0, cone.e), cone.n);
  if (!Finite(cone.aF) || !Finite(cone.rho0) || cone.aF == 0) return std::nullopt;
  return cone;
}

// A value that fits a pixel coordinate once rounded.
[[nodiscard]] std::optional<std::int32_t> PixelCoordinate(Real value) {
  // Values beyond half the int32 range are refused before the cast, so the conversion never
  // receives an out-of-range value.
  if (!Finite(value) || std::fabs(value) > std::numeric_limits<std::int32_t>::max() / 2.0L) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(RoundHalfEven(static_cast<double>(value)));
}

}  // namespace

std::optional<ProjectedPoint> LambertForward(double lat, double lon, double phi1, double phi2,
                                             double phi0, double lambda0, double e2, double a) {
  const std::optional<Cone> cone = MakeCone(phi1, phi2, phi0, e2, a);
  if (!cone) return std::nullopt;
  const Real phi = lat * kDegToRad;
  const Real rho = cone->aF * std::pow(T(phi, cone->e), cone->n);
  const Real theta = cone->n * (lon * kDegToRad - lambda0 * kDegToRad);
  const Real x = rho * std::sin(theta);
  const Real y = cone->rho0 - rho * std::cos(theta);
  if (!Finite(x) || !Finite(y)) return std::nullopt;
  return ProjectedPoint{static_cast<double>(x), static_cast<double>(y)};
}

std::optional<GeoPosition> LambertInverse(double x, double y, double phi1, double phi2, double phi0,
                                          double lambda0, double e2, double a) {
  const std::optional<Cone> cone = MakeCone(phi1, phi2, phi0, e2, a);
  if (!cone) return std::nullopt;
  const Real dy = cone->rho0 - static_cast<Real>(y);
  const Real rho = std::sqrt(static_cast<Real>(x) * x + dy * dy);
  // At the apex the cone gives no direction.
  if (rho == 0) return std::nullopt;
  // This inverts ρ = aF · t^n to recover t.
  const Real t = std::pow(rho / cone->aF, 1 / cone->n);
  const Real theta = std::atan(static_cast<Real>(x) / dy);
  const Real lambda = theta / cone->n + lambda0 * kDegToRad;
  // The loop starts from the spherical latitude and refines it three times with the ellipsoid
  // term, each pass using the new φ in sin φ.
  Real phi = kHalfPi - 2 * std::atan(t);
  for (int i = 0; i < 3; ++i) {
    const Real s = std::sin(phi);
    phi = kHalfPi - 2 * std::atan(t * std::pow((1 - cone->e * s) / (1 + cone->e * s), cone->e / 2));
  }
  if (!Finite(phi) || !Finite(lambda)) return std::nullopt;
  return GeoPosition{static_cast<double>(phi * kRadToDeg), static_cast<double>(lambda * kRadToDeg)};
}

void RotateAbout(double& x, double& y, double angle, double cx, double cy) noexcept {
  // The angle is negated so that a positive angle turns clockwise in these y-up coordinates: an
  // angle of 90 moves (cx + 1, cy) to (cx, cy − 1).
  const Real theta = -static_cast<Real>(angle) * kPi / 180;
  const Real dx = static_cast<Real>(x) - cx;
  const Real dy = static_cast<Real>(y) - cy;
  x = static_cast<double>(dx * std::cos(theta) - dy * std::sin(theta) + cx);
  y = static_cast<double>(dy * std::cos(theta) + dx * std::sin(theta) + cy);
}

std::optional<ImagePoint> ImagePointOf(const RasterMap& chart, double lat, double lon) {
  // A zero or non-finite scale, or a non-finite rotation, leaves the chart unable to convert;
  // ChartConversionMessage gives the text for that case.
  if (chart.Scale == 0 || !std::isfinite(chart.Scale) || !std::isfinite(chart.Rotate)) {
    return std::nullopt;
  }
  // LatBottom and LonLeft serve as origin latitude and central meridian here. The chart's
  // lower-left corner therefore projects to (0, 0) and lands on (XLeft, YBottom), the rotation's
  // fixed point.
  const std::optional<ProjectedPoint> projected =
      LambertForward(lat, lon, chart.StdParallel1, chart.StdParallel2, chart.LatBottom,
                     chart.LonLeft, kChartEccentricitySquared, kChartSemiMajorAxisM);
  if (!projected) return std::nullopt;
  double x = projected->x * chart.Scale + chart.XLeft;
  double y = projected->y * chart.Scale + chart.YBottom;
  RotateAbout(x, y, chart.Rotate, chart.XLeft, chart.YBottom);
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return ImagePoint{x, y};
}

std::optional<double> ConeConstant(double phi1, double phi2) {
  // Only n is wanted, and the origin latitude does not affect it, so phi1 is passed in that place.
  const std::optional<Cone> cone =
      MakeCone(phi1, phi2, phi1, kChartEccentricitySquared, kChartSemiMajorAxisM);
  if (!cone) return std::nullopt;
  return static_cast<double>(cone->n);
}

std::optional<ChartPixel> LatLonToPixel(const RasterMap& chart, double lat, double lon) {
  const std::optional<ImagePoint> point = ImagePointOf(chart, lat, lon);
  if (!point) return std::nullopt;
  const std::optional<std::int32_t> column = PixelCoordinate(point->x);
  const std::optional<std::int32_t> fromBottom = PixelCoordinate(point->yUp);
  if (!column || !fromBottom) return std::nullopt;
  // Image y counts up from the bottom, so subtracting it from ImageHeight gives a row from the
  // top: 100 up in a 1000-row image is row 900.
  return ChartPixel{*column, chart.ImageHeight - *fromBottom};
}

std::optional<GeoPosition> PixelToLatLon(const RasterMap& chart, double x, double y) {
  if (chart.Scale == 0 || !std::isfinite(chart.Scale) || !std::isfinite(chart.Rotate)) {
    return std::nullopt;
  }
  double px = x;
  // These steps undo LatLonToPixel in reverse order: flip the row, undo the rotation with −Rotate,
  // remove the offset and scale, then invert the projection, with no rounding.
  double py = chart.ImageHeight - y;
  RotateAbout(px, py, -chart.Rotate, chart.XLeft, chart.YBottom);
  px = (px - chart.XLeft) / chart.Scale;
  py = (py - chart.YBottom) / chart.Scale;
  return LambertInverse(px, py, chart.StdParallel1, chart.StdParallel2, chart.LatBottom,
                        chart.LonLeft, kChartEccentricitySquared, kChartSemiMajorAxisM);
}

std::string ChartConversionMessage(const RasterMap& chart) {
  return "The chart \"" + chart.FileName +
         "\" cannot convert between positions and pixels: its standard parallels, scale or "
         "rotation are not set. Calibrate it in the Map Info window.";
}

}  // namespace kestro

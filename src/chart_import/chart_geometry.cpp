/*
 * Converts between geographic positions and pixels of a chart sheet through the Lambert projection
 * and the sheet's affine geotransform. SheetPixel and SheetPosition are the two directions.
 * BoxInsideSheet tests a box's edges through SheetPixel, and LargestGridBox searches grid boxes
 * with it. CalibrateChart fills a RasterMap from the sheet and box, and ModelErrorPixels measures
 * that model against SheetPixel at grid points.
 */
#include "chart_import/chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/rounding.h"

namespace kestro {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kRadians = std::numbers::pi / 180.0;

// Samples taken along each curved edge of a box.
constexpr int kEdgeSamples = 48;
// How far in from the image's edges a box must stay, in pixels.
constexpr double kMarginPixels = 1.0;

// The cone constant of the two parallels on the ellipsoid.
[[nodiscard]] double ConeConstant(const SheetProjection& p) {
  // m is the parallel's radius factor and t the conformal latitude term of the ellipsoidal Lambert
  // conic; the cone constant is the ratio of their log differences between the two parallels.
  const double e = std::sqrt(p.eccentricitySquared);
  const auto m = [&](double phi) {
    return std::cos(phi) / std::sqrt(1.0 - p.eccentricitySquared * std::sin(phi) * std::sin(phi));
  };
  const auto t = [&](double phi) {
    return std::tan(std::numbers::pi / 4 - phi / 2) /
           std::pow((1 - e * std::sin(phi)) / (1 + e * std::sin(phi)), e / 2);
  };
  const double phi1 = p.stdParallel1 * kRadians;
  const double phi2 = p.stdParallel2 * kRadians;
  // Equal parallels make that ratio 0/0, so the tangent cone's sine of the parallel is taken
  // instead.
  if (phi1 == phi2) return std::sin(phi1);
  return (std::log(m(phi1)) - std::log(m(phi2))) / (std::log(t(phi1)) - std::log(t(phi2)));
}

[[nodiscard]] bool Inside(const ChartSheet& sheet, const std::optional<SheetPoint>& point) {
  // An empty point, where the projection is undefined, counts as outside; on a 100-pixel-wide
  // sheet columns 1 to 98 are inside.
  return point && point->column >= kMarginPixels &&
         point->column <= sheet.width - 1 - kMarginPixels && point->row >= kMarginPixels &&
         point->row <= sheet.height - 1 - kMarginPixels;
}

}  // namespace

std::optional<SheetPoint> SheetPixel(const ChartSheet& sheet, double lat, double lon) {
  const SheetProjection& p = sheet.projection;
  const auto projected = LambertForward(lat, lon, p.stdParallel1, p.stdParallel2, p.originLatitude,
                                        p.centralMeridian, p.eccentricitySquared, p.semiMajorAxis);
  if (!projected) return std::nullopt;
  const auto& gt = sheet.geoTransform;
  // The projected metres are shifted by the false origin and the geotransform's origin, then the 2
  // x 2 part of the transform is inverted by Cramer's rule.
  const double x = projected->x + p.falseEasting - gt[0];
  const double y = projected->y + p.falseNorthing - gt[3];
  const double determinant = gt[1] * gt[5] - gt[2] * gt[4];
  // A zero, infinite or NaN determinant means the transform has no usable inverse.
  if (determinant == 0 || !std::isfinite(determinant)) return std::nullopt;
  const double column = (gt[5] * x - gt[2] * y) / determinant;
  const double row = (gt[1] * y - gt[4] * x) / determinant;
  if (!std::isfinite(column) || !std::isfinite(row)) return std::nullopt;
  // The geotransform puts the top-left pixel's centre at 0.5, 0.5; subtracting a half gives the
  // model's centre-at-integer count.
  return SheetPoint{column - 0.5, row - 0.5};
}

std::optional<GeoPosition> SheetPosition(const ChartSheet& sheet, const SheetPoint& point) {
  const SheetProjection& p = sheet.projection;
  const auto& gt = sheet.geoTransform;
  const double column = point.column + 0.5;
  const double row = point.row + 0.5;
  const double x = gt[0] + column * gt[1] + row * gt[2] - p.falseEasting;
  const double y = gt[3] + column * gt[4] + row * gt[5] - p.falseNorthing;
  return LambertInverse(x, y, p.stdParallel1, p.stdParallel2, p.originLatitude, p.centralMeridian,
                        p.eccentricitySquared, p.semiMajorAxis);
}

std::string SheetModelProblem(const ChartSheet& sheet) {
  const auto& gt = sheet.geoTransform;
  const double size = std::hypot(gt[1], gt[4]);
  if (!(size > 0) || !std::isfinite(size)) return "its pixels have no size";
  // A north-up image turned by an angle has gt[2] = gt[4] and gt[5] = -gt[1].
  const double tolerance = 1e-6 * size;
  if (std::fabs(gt[2] - gt[4]) > tolerance || std::fabs(gt[5] + gt[1]) > tolerance) {
    return "its pixels are not square, or the image is sheared or mirrored";
  }
  const SheetProjection& p = sheet.projection;
  // The sum must be positive, which also refuses a NaN parallel, since NaN compares false.
  if (!(p.stdParallel1 + p.stdParallel2 > 0)) {
    return "its standard parallels are not in the northern hemisphere";
  }
  if (p.stdParallel1 == p.stdParallel2) return "its two standard parallels are equal";
  return {};
}

bool BoxInsideSheet(const ChartSheet& sheet, const ChartBox& box) {
  if (!(box.south < box.north) || !(box.west < box.east)) return false;
  // Meridians are straight lines on the image, so their ends decide; parallels are arcs.
  for (int i = 0; i <= kEdgeSamples; ++i) {
    // The samples include both corners: a 2-degree box steps by 2/48 degrees.
    const double lon = box.west + (box.east - box.west) * i / kEdgeSamples;
    if (!Inside(sheet, SheetPixel(sheet, box.south, lon))) return false;
    if (!Inside(sheet, SheetPixel(sheet, box.north, lon))) return false;
  }
  return true;
}

std::optional<ChartBox> LargestGridBox(const ChartSheet& sheet, double step) {
  if (!(step > 0) || sheet.width < 2 || sheet.height < 2) return std::nullopt;
  // The image's footprint in latitude and longitude, from points along its border.
  double minLat = std::numeric_limits<double>::infinity();
  double maxLat = -minLat;
  double minLon = minLat;
  double maxLon = -minLat;
  constexpr int kBorderSamples = 64;
  // Each of the 65 samples visits all four borders, so the corners are included; points where the
  // inverse projection fails are skipped.
  for (int i = 0; i <= kBorderSamples; ++i) {
    const double column = (sheet.width - 1.0) * i / kBorderSamples;
    const double row = (sheet.height - 1.0) * i / kBorderSamples;
    for (const SheetPoint point : {SheetPoint{column, 0}, SheetPoint{column, sheet.height - 1.0},
                                   SheetPoint{0, row}, SheetPoint{sheet.width - 1.0, row}}) {
      const auto position = SheetPosition(sheet, point);
      if (!position) continue;
      minLat = std::min(minLat, position->lat);
      maxLat = std::max(maxLat, position->lat);
      minLon = std::min(minLon, position->lon);
      maxLon = std::max(maxLon, position->lon);
    }
  }
  // Infinite bounds mean no border point projected back; a span over 180 degrees of longitude is
  // refused as well.
  if (!(minLat <= maxLat) || !(minLon <= maxLon) || maxLon - minLon > 180) return std::nullopt;
  // Grid indices lie strictly inside the footprint: with step 0.5 and minLat 37.2, the first south
  // index is 75, that is 37.5 degrees.
  const auto first = [&](double value) { return static_cast<int>(std::ceil(value / step)); };
  const auto last = [&](double value) { return static_cast<int>(std::floor(value / step)); };
  const int lat0 = first(minLat);
  const int lat1 = last(maxLat);
  const int lon0 = first(minLon);
  const int lon1 = last(maxLon);
  // The search tries every pair of edges each way, so its time grows with the fourth power of
  // the footprint. A sectional spans some 16 steps of longitude; a footprint over 20 degrees is
  // no chart of the kinds imported (a damaged georeferencing), and is not searched for minutes.
  constexpr int kMostSteps = 40;
  if (lat1 - lat0 > kMostSteps || lon1 - lon0 > kMostSteps) return std::nullopt;

  std::optional<ChartBox> best;
  double bestArea = 0;
  for (int south = lat0; south < lat1; ++south) {
    for (int north = lat1; north > south; --north) {
      // The band's area on the sphere goes with the difference of the sines of its latitudes, so a
      // box of equal degrees counts smaller the farther north it lies.
      const double band = std::sin(north * step * kRadians) - std::sin(south * step * kRadians);
      for (int west = lon0; west < lon1; ++west) {
        // Wider boxes first: once one fits, narrower ones from this west edge are smaller.
        for (int east = lon1; east > west; --east) {
          const double area = band * (east - west) * step;
          // East falls, so area falls too; a later box of equal area never replaces the first one
          // found.
          if (area <= bestArea) break;
          const ChartBox box{south * step, west * step, north * step, east * step};
          if (BoxInsideSheet(sheet, box)) {
            best = box;
            bestArea = area;
            break;
          }
        }
      }
    }
  }
  return best;
}

void CalibrateChart(const ChartSheet& sheet, const ChartBox& box, RasterMap& chart) {
  const SheetProjection& p = sheet.projection;
  const auto& gt = sheet.geoTransform;
  chart.StdParallel1 = p.stdParallel1;
  chart.StdParallel2 = p.stdParallel2;
  chart.CentralMeridian = p.centralMeridian;
  chart.OriginLatitude = p.originLatitude;
  chart.LatBottom = box.south;
  chart.LonLeft = box.west;
  chart.LatTop = box.north;
  chart.LonRight = box.east;
  chart.ImageWidth = sheet.width;
  chart.ImageHeight = sheet.height;
  // The determinant is the pixel's area in square metres, so its root is the side; 10-metre pixels
  // give Scale 0.1.
  const double metresPerPixel = std::sqrt(std::fabs(gt[1] * gt[5] - gt[2] * gt[4]));
  chart.Scale = 1.0 / metresPerPixel;
  // The image's own turn, from the direction of its column axis in projected metres: 0 for a
  // north-up sheet.
  const double imageTurn = std::atan2(gt[4], gt[1]) * kDegrees;
  chart.Rotate = ConeConstant(p) * (p.centralMeridian - box.west) + imageTurn;
  const auto lowerLeft = SheetPixel(sheet, box.south, box.west);
  const auto upperRight = SheetPixel(sheet, box.north, box.east);
  if (lowerLeft) {
    chart.XLeft = RoundHalfEvenInt(lowerLeft->column);
    // The model counts rows from the bottom: row 99.2 of a 1000-row image gives YBottom 901.
    chart.YBottom = RoundHalfEvenInt(sheet.height - lowerLeft->row);
  }
  if (upperRight) {
    chart.XRight = RoundHalfEvenInt(upperRight->column);
    chart.YTop = RoundHalfEvenInt(sheet.height - upperRight->row);
  }
}

double ModelErrorPixels(const ChartSheet& sheet, const ChartBox& box, const RasterMap& chart,
                        double step) {
  double worst = 0;
  // Rounded so a box from 37.5 to 40.0 at step 0.5 gets 5 steps despite floating error; the min
  // keeps the last line on the edge.
  const int rows = static_cast<int>(std::lround((box.north - box.south) / step));
  const int columns = static_cast<int>(std::lround((box.east - box.west) / step));
  for (int i = 0; i <= rows; ++i) {
    const double lat = std::min(box.south + i * step, box.north);
    for (int j = 0; j <= columns; ++j) {
      const double lon = std::min(box.west + j * step, box.east);
      const auto model = LatLonToPixel(chart, lat, lon);
      const auto truth = SheetPixel(sheet, lat, lon);
      // A point that either side cannot place makes the model unusable, reported as an infinite
      // error.
      if (!model || !truth) return std::numeric_limits<double>::infinity();
      worst =
          std::max({worst, std::fabs(model->x - truth->column), std::fabs(model->y - truth->row)});
    }
  }
  return worst;
}

}  // namespace kestro

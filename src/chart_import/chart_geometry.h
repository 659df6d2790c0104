#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "charts/georeference.h"
#include "charts/raster_map.h"

namespace kestro {

// A georeferenced chart sheet as a GeoTIFF describes it, and how the program's chart model is
// worked out from it. Plain arithmetic: the reading of the file is elsewhere.

// The sheet's Lambert conformal conic projection (two standard parallels), in metres.
struct SheetProjection {
  double stdParallel1 = 0;
  double stdParallel2 = 0;
  double centralMeridian = 0;
  double originLatitude = 0;
  double falseEasting = 0;
  double falseNorthing = 0;
  double semiMajorAxis = kChartSemiMajorAxisM;
  double eccentricitySquared = kChartEccentricitySquared;
};

struct ChartSheet {
  SheetProjection projection;
  // Projected metres of an image point: x = gt[0] + column * gt[1] + row * gt[2],
  // y = gt[3] + column * gt[4] + row * gt[5], the column and row counted from the image's
  // top-left corner (the centre of the top-left pixel is 0.5, 0.5).
  std::array<double, 6> geoTransform{};
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// A pixel position as the chart model counts it: the centre of pixel (i, j) is (i, j), the row
// from the top.
struct SheetPoint {
  double column = 0;
  double row = 0;
};

// Where the position lies on the sheet; nothing where the projection is undefined.
[[nodiscard]] std::optional<SheetPoint> SheetPixel(const ChartSheet& sheet, double lat, double lon);
// The position of a sheet point; nothing where undefined.
[[nodiscard]] std::optional<GeoPosition> SheetPosition(const ChartSheet& sheet,
                                                       const SheetPoint& point);

// Why the sheet cannot be modelled as a scaled and turned projection (pixels not square, a
// sheared or mirrored image, standard parallels that give no cone on the northern side), or empty.
[[nodiscard]] std::string SheetModelProblem(const ChartSheet& sheet);

// A chart box: latitudes and longitudes of its edges (west negative).
struct ChartBox {
  double south = 0;
  double west = 0;
  double north = 0;
  double east = 0;
};

// True when the whole box, its curved parallels included, lies on the image at least a pixel in
// from its edges.
[[nodiscard]] bool BoxInsideSheet(const ChartSheet& sheet, const ChartBox& box);

// The box on a grid of step degrees that lies inside the image and covers the largest area; the
// edges are multiples of the step. Nothing when no such box fits.
[[nodiscard]] std::optional<ChartBox> LargestGridBox(const ChartSheet& sheet, double step);

// The chart model of the sheet for the box: parallels, central meridian and origin from the
// projection; Scale = 1 / metres per pixel; Rotate = n x (central meridian - left longitude) plus
// the image's own turn (the two cones differ by a turn about their apex); XLeft and YBottom the
// pixel of (south, west), XRight and YTop that of (north, east), rows counted from the bottom;
// the image size. The name and date are left to the caller.
void CalibrateChart(const ChartSheet& sheet, const ChartBox& box, RasterMap& chart);

// The largest distance, in pixels along either axis, between the chart model's pixel of a grid
// intersection of the box (every step degrees, edges included) and the sheet's own.
[[nodiscard]] double ModelErrorPixels(const ChartSheet& sheet, const ChartBox& box,
                                      const RasterMap& chart, double step);

}  // namespace kestro

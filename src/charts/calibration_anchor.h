#pragma once

#include <cstdint>
#include <optional>

#include "charts/raster_map.h"

namespace kestro {

// Moving the chart's anchor (LatBottom, LonLeft and its pixel XLeft, YBottom) to another corner
// without changing the georeferencing. The anchor is also the projection's origin: a new LonLeft
// turns the whole grid by n x the change of longitude about the cone's apex, so Rotate takes that
// turn back and every pixel stays where it was.

struct AnchorMove {
  double latBottom = 0;
  double lonLeft = 0;
  std::int32_t xLeft = 0;
  std::int32_t yBottom = 0;  // counted up from the bottom edge
  double rotate = 0;
};

// The anchor at the given corner, with its pixel on the chart as it is now and the compensated
// Rotate; nothing when the chart cannot convert.
[[nodiscard]] std::optional<AnchorMove> MoveAnchor(const RasterMap& chart, double latBottom,
                                                   double lonLeft);

// What "Here" fills in: the anchor moved to the bounding box's lower-left corner, and the pixel
// of its upper-right corner (row counted up from the bottom edge).
struct BoundingExtents {
  AnchorMove anchor;
  std::int32_t xRight = 0;
  std::int32_t yTop = 0;
};
[[nodiscard]] std::optional<BoundingExtents> ExtentsOfBox(const RasterMap& chart, double latBottom,
                                                          double lonLeft, double latTop,
                                                          double lonRight);

// The lower-left extent click: the anchor moves to the point of the clicked meridian on the
// highest parallel that the clicked row reaches to the right of the click. Nothing on a chart
// that is not calibrated or cannot convert.
[[nodiscard]] std::optional<AnchorMove> LowerLeftFromClick(const RasterMap& chart,
                                                           std::int32_t cursorX,
                                                           std::int32_t cursorY, double cursorLon);

}  // namespace kestro

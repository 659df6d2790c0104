#pragma once

#include <cstdint>
#include <optional>

#include "charts/raster_map.h"

namespace kestro {

// The geometry of the chart window's picture: which chart pixel lies under a screen pixel and
// back, at a zoom of chart pixels per screen pixel around the chart pixel shown at the middle.

// The zoom track runs from 0 to kZoomTrackMax; it starts at kZoomTrackStart.
inline constexpr int kZoomTrackMax = 7;
inline constexpr int kZoomTrackStart = 2;

// Chart pixels per screen pixel at a zoom track position: 1 + 2.5 / 6 x (position - 1), so
// 0.58 at 0, 1 at 1 and 3.5 at 7.
[[nodiscard]] double ZoomFactorFor(int position) noexcept;

struct ScreenGeometry {
  std::int32_t width = 0;    // picture width, screen pixels
  std::int32_t height = 0;   // picture height
  double zoom = 1;           // chart pixels per screen pixel
  std::int32_t centreX = 0;  // chart pixel at the middle of the picture, row from the top
  std::int32_t centreY = 0;
  bool mirrored = false;  // the picture is shown upside down (dashboard mode)
};

struct PicturePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The chart pixel under picture pixel (x, y); in a mirrored picture the row is turned first.
[[nodiscard]] PicturePoint ChartPixelUnder(const ScreenGeometry& screen, std::int32_t x,
                                           std::int32_t y) noexcept;

// The picture pixel where a position lies, or nothing when the chart cannot convert it.
[[nodiscard]] std::optional<PicturePoint> PicturePointOf(const RasterMap& chart,
                                                         const ScreenGeometry& screen, double lat,
                                                         double lon);

// How far the aircraft may move from the chart's centre, in nautical miles, before the chart
// following re-centres: a quarter of the smaller picture side in kilometres at the chart's scale.
[[nodiscard]] double RecentreDistanceFor(const ScreenGeometry& screen, double scale) noexcept;

// The chart pixel that puts the chart's upper-left corner at the picture's upper-left.
[[nodiscard]] PicturePoint UpperLeftCentre(const ScreenGeometry& screen) noexcept;

}  // namespace kestro

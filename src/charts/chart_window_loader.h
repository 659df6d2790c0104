#pragma once

#include <cstdint>
#include <string>

#include "charts/raster_map.h"
#include "common/event_pump.h"
#include "common/user_messages.h"

namespace kestro {

// The window of the source image for a picture of w x h screen pixels centred on chart pixel
// (centreX, centreY), row from the top, at zoom chart pixels per screen pixel: top = centreY -
// Round(h / 2 x zoom), left = centreX - Round(w / 2 x zoom), Round(h x zoom) rows and Round(w x
// zoom) columns (Round is half to even).
struct ChartWindowRect {
  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t sourceHeight = 0;
  std::int32_t sourceWidth = 0;
};
[[nodiscard]] ChartWindowRect ChartWindowAround(std::int32_t h, std::int32_t w,
                                                std::int32_t centreX, std::int32_t centreY,
                                                double zoom) noexcept;

// Loads the window of the chart's image file (dataFolder + FileName + ".bmp", the exact name
// first, then one that differs only in letter case) around (centreX, centreY) into chart.Bitmap,
// which is made w x h and white first, and (w + 1) x (h + 1) by a read. The engine draws no
// marks; the windows draw theirs on their own picture.
//
// - Loaded is false until the read has run; an empty FileName loads nothing.
// - When ImageHeight or ImageWidth is 0 the image's size is probed first and both are set from
//   it. A probe that cannot open or read the file throws DataError (Loaded stays false): the
//   chart window reports it.
// - Any failure of the read itself (the file missing or unreadable) leaves Loaded false without
//   a message; the chart window says the image failed to load.
// - A file that is not a bitmap, or not one the reader handles, gives its message, leaves the
//   picture white, and Loaded becomes true.
void LoadChartWindow(RasterMap& chart, std::int32_t h, std::int32_t w, std::int32_t centreX,
                     std::int32_t centreY, double zoom, const std::string& dataFolder,
                     UserMessages* messages, const EventPump& pump);

}  // namespace kestro

#pragma once

#include <QImage>

#include "charts/chart_image.h"

namespace kestro {

// A chart picture in colour (32 bits per pixel), its palette indices looked up.
[[nodiscard]] QImage ChartPictureInColour(const ChartImage& image);

// The picture turned a quarter clockwise into a new 32-bit image: the source pixel at column c,
// row r becomes the pixel at column (source height - 1 - r), row c, so the top edge becomes the
// right edge.
[[nodiscard]] QImage RotateBitmapClockwise(const QImage& source);

}  // namespace kestro

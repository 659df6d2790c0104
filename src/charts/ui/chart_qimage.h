#pragma once

#include <QImage>
#include <cstring>

#include "charts/chart_image.h"

namespace kestro {

// The chart image as an 8-bit Qt image with its palette, rows turned upside down when mirrored.
// Header-only, so that programs with Qt's image classes but without its widgets can use it.
[[nodiscard]] inline QImage IndexedImageOf(const ChartImage& image, bool mirrored = false) {
  if (image.width <= 0 || image.height <= 0) return {};
  QImage indexed(image.width, image.height, QImage::Format_Indexed8);
  QList<QRgb> colours;
  colours.reserve(static_cast<qsizetype>(image.palette.size()));
  for (const PaletteEntry& entry : image.palette) {
    colours.push_back(qRgb(entry.red, entry.green, entry.blue));
  }
  indexed.setColorTable(colours);
  for (std::int32_t y = 0; y < image.height; ++y) {
    const std::int32_t source = mirrored ? image.height - 1 - y : y;
    std::memcpy(indexed.scanLine(y),
                image.pixels.data() +
                    static_cast<std::size_t>(source) * static_cast<std::size_t>(image.width),
                static_cast<std::size_t>(image.width));
  }
  return indexed;
}

}  // namespace kestro

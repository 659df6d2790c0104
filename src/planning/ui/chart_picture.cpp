/*
 * Turns chart images into Qt pictures: ChartPictureInColour expands each palette index into a
 * 32-bit colour, and RotateBitmapClockwise copies a picture into a new one turned a quarter
 * clockwise, so a wide chart can stand upright on a page.
 */
#include "planning/ui/chart_picture.h"

namespace kestro {

QImage ChartPictureInColour(const ChartImage& image) {
  QImage picture(image.width, image.height, QImage::Format_RGB32);
  for (std::int32_t y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (std::int32_t x = 0; x < image.width; ++x) {
      // The index At gives for the pixel selects a palette entry, whose red, green and blue become
      // an opaque pixel.
      const PaletteEntry& colour = image.palette[image.At(x, y)];
      row[x] = qRgb(colour.red, colour.green, colour.blue);
    }
  }
  return picture;
}

QImage RotateBitmapClockwise(const QImage& source) {
  // Converting first lets both loops read and write every row as 32-bit pixels, whatever the
  // source's format.
  const QImage from = source.convertToFormat(QImage::Format_RGB32);
  QImage turned(from.height(), from.width(), QImage::Format_RGB32);
  for (int r = 0; r < from.height(); ++r) {
    const auto* row = reinterpret_cast<const QRgb*>(from.constScanLine(r));
    const int column = from.height() - 1 - r;
    for (int c = 0; c < from.width(); ++c) {
      reinterpret_cast<QRgb*>(turned.scanLine(c))[column] = row[c];
    }
  }
  return turned;
}

}  // namespace kestro

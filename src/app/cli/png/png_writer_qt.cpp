#include <QImage>
#include <QString>

#include "app/cli/png/png_writer.h"

namespace kestro::cli {

std::string WriteChartImagePng(const ChartImage& image, const std::filesystem::path& path) {
  QImage picture(image.width, image.height, QImage::Format_Indexed8);
  QList<QRgb> colours;
  colours.reserve(static_cast<qsizetype>(image.palette.size()));
  for (const PaletteEntry& entry : image.palette) {
    colours.append(qRgb(entry.red, entry.green, entry.blue));
  }
  picture.setColorTable(colours);
  for (std::int32_t y = 0; y < image.height; ++y) {
    uchar* row = picture.scanLine(y);
    for (std::int32_t x = 0; x < image.width; ++x) row[x] = image.At(x, y);
  }
  if (!picture.save(QString::fromStdString(path.string()), "PNG")) {
    return "cannot write " + path.string();
  }
  return {};
}

}  // namespace kestro::cli

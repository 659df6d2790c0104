/*
 * Converts the chart image to an indexed QImage and saves it as PNG whatever the path's extension;
 * an empty string means success.
 */
#include <QImage>
#include <QString>

#include "app/cli/png/png_writer.h"
#include "charts/ui/chart_qimage.h"

namespace kestro::cli {

std::string WriteChartImagePng(const ChartImage& image, const std::filesystem::path& path) {
  const QImage picture = IndexedImageOf(image);
  if (!picture.save(QString::fromStdString(path.string()), "PNG")) {
    return "cannot write " + path.string();
  }
  return {};
}

}  // namespace kestro::cli

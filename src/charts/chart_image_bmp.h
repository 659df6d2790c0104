#pragma once

#include <string>

#include "charts/chart_image.h"

namespace kestro {

// The image as an uncompressed 8-bit BMP (bottom-up, 40-byte info header, 256 palette entries),
// its indices and palette unchanged: what the chart reader reads back exactly.
[[nodiscard]] std::string EncodeChartImageBmp(const ChartImage& image);

}  // namespace kestro

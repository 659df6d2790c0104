/*
 * Sizes and clears the palette image: Resize clamps negative sizes to zero and fills every pixel
 * with whiteIndex, and FillWhite also resets that palette entry to white.
 */
#include "charts/chart_image.h"

#include <algorithm>

namespace kestro {

void ChartImage::Resize(std::int32_t newWidth, std::int32_t newHeight) {
  width = std::max(newWidth, 0);
  height = std::max(newHeight, 0);
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), whiteIndex);
}

void ChartImage::FillWhite() {
  palette[whiteIndex] = PaletteEntry{};
  std::fill(pixels.begin(), pixels.end(), whiteIndex);
}

}  // namespace kestro

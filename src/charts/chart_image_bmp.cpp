/*
 * Writes a ChartImage as an 8-bit BMP byte string. The string holds a 14-byte file header, a
 * 40-byte info header, all 256 palette entries as blue, green, red and a zero byte, then the pixel
 * rows from the bottom up, each padded to a multiple of four bytes. Every number goes out
 * little-endian through Put16 and Put32.
 */
#include "charts/chart_image_bmp.h"

#include <cstdint>

namespace kestro {
namespace {

void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFFU);
  out += static_cast<char>((value >> 8U) & 0xFFU);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFU);
  Put16(out, value >> 16U);
}

}  // namespace

std::string EncodeChartImageBmp(const ChartImage& image) {
  const auto width = static_cast<std::uint32_t>(image.width);
  const auto height = static_cast<std::uint32_t>(image.height);
  // Each row is padded to a multiple of four bytes; a width of 5 gives 8 bytes per row, 3 of them
  // zero.
  const std::uint32_t rowBytes = (width + 3U) / 4U * 4U;
  constexpr std::uint32_t kPixelOffset = 14U + 40U + 256U * 4U;
  std::string out;
  out.reserve(kPixelOffset + rowBytes * height);
  out += "BM";
  Put32(out, kPixelOffset + rowBytes * height);
  Put32(out, 0);
  Put32(out, kPixelOffset);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);  // no compression
  Put32(out, rowBytes * height);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 256);
  Put32(out, 0);
  for (const PaletteEntry& entry : image.palette) {
    out += static_cast<char>(entry.blue);
    out += static_cast<char>(entry.green);
    out += static_cast<char>(entry.red);
    out += '\0';
  }
  // BMP stores the bottom row first, while ChartImage keeps its rows from the top.
  for (std::int32_t y = image.height - 1; y >= 0; --y) {
    for (std::int32_t x = 0; x < image.width; ++x) out += static_cast<char>(image.At(x, y));
    out.append(rowBytes - width, '\0');
  }
  return out;
}

}  // namespace kestro

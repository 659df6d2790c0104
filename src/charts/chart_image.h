#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestro {

// One palette entry as a bitmap file stores it, turned into red, green and blue.
struct PaletteEntry {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  bool operator==(const PaletteEntry&) const = default;
};

// An 8-bit palette image: what the chart reader fills and the windows turn into a picture. Pixels
// are palette indices, row by row from the top.
struct ChartImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> pixels;  // width * height indices
  std::array<PaletteEntry, 256> palette{};
  // The index whose palette entry is white, which unfilled pixels show.
  std::uint8_t whiteIndex = 255;

  // Makes the image width x height, every pixel white (palette entry whiteIndex).
  void Resize(std::int32_t newWidth, std::int32_t newHeight);
  // Every pixel white.
  void FillWhite();

  [[nodiscard]] std::uint8_t At(std::int32_t x, std::int32_t y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  [[nodiscard]] std::uint8_t* Row(std::int32_t y) {
    return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }
};

}  // namespace kestro

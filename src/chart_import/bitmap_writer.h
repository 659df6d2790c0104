#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "charts/chart_image.h"

namespace kestro {

// Hands over rows [first, first + count) of the image, top row first, width bytes each.
using RowSource =
    std::function<void(std::int32_t first, std::int32_t count, std::vector<std::uint8_t>& rows)>;

// Writes an 8-bit palette bitmap as the chart reader reads it: "BM", a 40-byte info header, 256
// palette entries (blue, green, red, 0) at offset 54, the pixels from offset 1078, rows bottom-up,
// each padded to a multiple of four bytes, uncompressed. The rows are read in blocks from the
// bottom so the file is written front to back. An empty text on success, else why not; whatever
// the row source throws passes through (the caller removes the partial file).
[[nodiscard]] std::string WriteChartBitmap(const std::filesystem::path& path, std::int32_t width,
                                           std::int32_t height,
                                           const std::array<PaletteEntry, 256>& palette,
                                           const RowSource& rows);

}  // namespace kestro

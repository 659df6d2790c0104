#pragma once

// Tiny chart images made in code, and a literal step-by-step reader of a bitmap window that the
// fast reader is compared with.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "charts/chart_image.h"
#include "common/rounding.h"

namespace kestro::testing {

// The white entry of the test palette; test pixels never use it, so white shows unfilled pixels.
inline constexpr std::uint8_t kTestWhite = 200;

// Palette entry i is (i, 255 - i, i / 2), entry kTestWhite is white.
inline std::array<PaletteEntry, 256> TestPalette() {
  std::array<PaletteEntry, 256> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = PaletteEntry{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                              static_cast<std::uint8_t>(i / 2)};
  }
  palette[kTestWhite] = PaletteEntry{255, 255, 255};
  return palette;
}

// A pixel that tells its place: image column x, row y from the top, never kTestWhite.
inline std::uint8_t TestPixel(std::int32_t x, std::int32_t y) {
  return static_cast<std::uint8_t>((x + 37 * y) % 199);
}

// What a test bitmap looks like; the defaults make the chart images the reader is made for.
struct BmpSpec {
  std::int32_t width = 37;
  std::int32_t height = 29;
  std::uint16_t bitsPerPixel = 8;
  std::uint32_t infoHeaderSize = 40;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;  // palette entries stored; 0 means 256
  bool topDown = false;           // a negative height field
  std::string trailing;           // bytes after the pixel rows
  std::function<std::uint8_t(std::int32_t, std::int32_t)> pixel = TestPixel;
  std::array<PaletteEntry, 256> palette = TestPalette();
};

inline void PutLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The bytes of a BMP file: file header, info header, palette, rows bottom-up (top-down when asked)
// padded to four bytes, then the trailing bytes. Pixels are written one byte each, whatever the
// bit count says, so other bit counts only serve to be refused.
inline std::string MakeBmp(const BmpSpec& spec) {
  const std::uint64_t entries = spec.coloursUsed == 0 ? 256 : spec.coloursUsed;
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(spec.width) + 3U) / 4U * 4U;
  const std::uint64_t height = static_cast<std::uint32_t>(spec.height);
  const std::uint64_t pixelOffset = 14 + std::uint64_t{spec.infoHeaderSize} + 4 * entries;
  std::string out = "BM";
  PutLittleEndian(out, pixelOffset + rowBytes * height, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, pixelOffset, 4);
  PutLittleEndian(out, spec.infoHeaderSize, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(spec.width), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(spec.topDown ? -spec.height : spec.height), 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, spec.bitsPerPixel, 2);
  PutLittleEndian(out, spec.compression, 4);
  PutLittleEndian(out, rowBytes * height, 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, spec.coloursUsed, 4);
  PutLittleEndian(out, 0, 4);
  out.resize(14 + spec.infoHeaderSize, '\x55');  // the rest of a larger header
  for (std::size_t i = 0; i < entries; ++i) {
    const PaletteEntry& e = spec.palette[i];
    out += {static_cast<char>(e.blue), static_cast<char>(e.green), static_cast<char>(e.red), 0};
  }
  for (std::int32_t stored = 0; stored < spec.height; ++stored) {
    const std::int32_t y = spec.topDown ? stored : spec.height - 1 - stored;
    for (std::int32_t x = 0; x < spec.width; ++x)
      out.push_back(static_cast<char>(spec.pixel(x, y)));
    out.append(rowBytes - static_cast<std::uint64_t>(spec.width), '\xEE');  // padding
  }
  return out + spec.trailing;
}

// The reader as written step by step for a chart image (40-byte info header, 256 palette entries
// right after it): a file position and a one-row buffer read forward row by row, every column
// of every destination row sampled. A read transfers what the file still holds from the
// position; the buffer starts white. Returns the (W + 1) x (H + 1) result for a picture of
// W x H; the file must be a valid 8-bit bitmap.
inline ChartImage LiteralReadWindow(const std::string& file, std::int32_t top, std::int32_t left,
                                    std::int32_t sourceHeight, std::int32_t sourceWidth,
                                    std::int32_t skipRows, std::int32_t startColumn,
                                    std::int32_t bitmapWidth, std::int32_t bitmapHeight) {
  std::int64_t position = 0;
  const auto read = [&](std::uint8_t* out, std::int64_t count) {
    const std::int64_t size = static_cast<std::int64_t>(file.size());
    const std::int64_t n = std::clamp<std::int64_t>(size - position, 0, count);
    for (std::int64_t i = 0; i < n; ++i) {
      out[i] = static_cast<std::uint8_t>(file[static_cast<std::size_t>(position + i)]);
    }
    position += n;
  };
  const auto field = [&](int bytes) {
    std::array<std::uint8_t, 4> b{};
    read(b.data(), bytes);
    return static_cast<std::uint32_t>(b[0] | b[1] << 8U | b[2] << 16U | b[3] << 24U);
  };

  ChartImage work;
  // Step 3: the signature; steps 4 to 7: the headers, field by field.
  position = 2;
  field(4);  // file size
  field(4);  // reserved
  const std::uint32_t pixelOffset = field(4);
  field(4);  // info header size, taken to be 40
  const auto width = static_cast<std::int32_t>(field(4));
  const auto height = static_cast<std::int32_t>(field(4));
  field(2);  // planes
  const std::uint32_t bitsPerPixel = field(2);
  for (int i = 0; i < 6; ++i) field(4);  // compression to important colours
  // Step 8: the palette, blue, green, red, reserved; white fills take the entry nearest white.
  int bestDistance = 1 << 30;
  for (std::size_t i = 0; i < 256; ++i) {
    std::array<std::uint8_t, 4> bgr{};
    read(bgr.data(), 4);
    work.palette[i] = PaletteEntry{bgr[2], bgr[1], bgr[0]};
    const int distance = (255 - bgr[0]) * (255 - bgr[0]) + (255 - bgr[1]) * (255 - bgr[1]) +
                         (255 - bgr[2]) * (255 - bgr[2]);
    if (distance < bestDistance) {
      bestDistance = distance;
      work.whiteIndex = static_cast<std::uint8_t>(i);
    }
  }
  // Step 1: the work image, white.
  work.Resize(bitmapWidth + 1, bitmapHeight + 1);
  // Step 9: the row buffer, as wide as a stored row.
  const std::int64_t rowBytes = (std::int64_t{bitsPerPixel} * width + 31) / 32 * 4;
  std::string line(static_cast<std::size_t>(rowBytes), static_cast<char>(work.whiteIndex));
  auto* buffer = reinterpret_cast<std::uint8_t*>(line.data());
  // Steps 10 to 12.
  const double xStep = static_cast<double>(sourceWidth) / bitmapWidth;
  const double yStep = static_cast<double>(sourceHeight) / bitmapHeight;
  if (top + sourceHeight > height) sourceHeight = height - top;
  if (top < 0) {
    skipRows = RoundHalfEvenInt(std::abs(top) / yStep);
    sourceHeight = sourceHeight + top;
    top = 0;
  }
  // Step 13.
  position = pixelOffset + std::int64_t{height - (top + sourceHeight)} * rowBytes;
  // Step 14.
  std::int32_t remaining = sourceHeight;
  std::int32_t d = bitmapHeight - 2;
  while (d >= 0 && remaining > 0) {
    while (remaining >= (d - skipRows) * yStep) {
      read(buffer, rowBytes);
      remaining = remaining - 1;
    }
    for (std::int32_t c = startColumn; c < bitmapWidth; ++c) {
      const std::int32_t s = c == startColumn ? left : RoundHalfEvenInt(c * xStep) + left;
      if (0 <= s && s < width) work.Row(d)[c] = buffer[s];
    }
    d = d - 1;
  }
  return work;
}

}  // namespace kestro::testing

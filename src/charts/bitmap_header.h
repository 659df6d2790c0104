#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "charts/bitmap_source.h"
#include "charts/chart_image.h"

namespace kestro {

// Chart images are uncompressed 8-bit palette bitmaps (BMP): a 14-byte file header, an info
// header of at least 40 bytes, the palette right after the info header, and the pixel rows
// bottom-up, each padded to a multiple of four bytes. All integers are little-endian.

inline constexpr std::string_view kNotBitmapMessage = "The file is not a valid bitmap";
inline constexpr std::string_view kIncorrectPaletteMessage = "Image has incorrect palette";
// Followed by the reason, for files the reader does not handle.
inline constexpr std::string_view kUnsupportedChartImage =
    "The file is not a supported chart image: ";

inline constexpr std::int32_t kMaxBitmapSide = 100000;          // pixels, width and height alike
inline constexpr std::int64_t kMaxBitmapFileSize = 0x7FFFFFFF;  // offsets are 32-bit signed
inline constexpr std::int64_t kFileHeaderSize = 14;
inline constexpr std::int64_t kInfoHeaderSize = 40;

// The header fields the reader uses.
struct BitmapHeader {
  std::int64_t fileSize = 0;     // measured; the header's own file size field is not used
  std::int64_t pixelOffset = 0;  // where the pixel rows start
  std::int64_t infoHeaderSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // positive: rows stored bottom-up
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;

  // Bytes of one stored row: ((bits per pixel x width + 31) div 32) x 4.
  [[nodiscard]] std::int64_t RowBytes() const noexcept {
    return (static_cast<std::int64_t>(bitsPerPixel) * width + 31) / 32 * 4;
  }
  // The palette follows the info header, whatever its size.
  [[nodiscard]] std::int64_t PaletteOffset() const noexcept {
    return kFileHeaderSize + infoHeaderSize;
  }
  // Entries the file stores: colours used when it is 1 to 256, else 256.
  [[nodiscard]] std::int64_t PaletteEntries() const noexcept {
    return coloursUsed >= 1 && coloursUsed <= 256 ? coloursUsed : 256;
  }
};

// Why a file is not read, and the message the user is shown.
enum class BitmapProblem {
  None,
  NotBitmap,         // kNotBitmapMessage
  IncorrectPalette,  // kIncorrectPaletteMessage: not 8 bits per pixel
  Unsupported,       // kUnsupportedChartImage and the reason
};

struct BitmapHeaderResult {
  BitmapHeader header;
  BitmapProblem problem = BitmapProblem::None;
  std::string message;  // empty when there is no problem
};

// The header as the window reader needs it: the signature "BM", 8 bits per pixel, and, beyond
// that, a file of at most 2 GB, an info header of at least 40 bytes, rows stored bottom-up and
// uncompressed, width and height of 1 to 100,000 pixels, and the palette and the start of the
// pixel rows inside the file. Throws DataError when the bytes cannot be read.
[[nodiscard]] BitmapHeaderResult ReadBitmapHeader(BitmapSource& source);

// The header as the size probe needs it: the signature, the first six 32-bit fields (file size,
// reserved, pixel offset, info header size, width, height), and the size checks above. The bit
// count, compression and palette are left to the window reader.
[[nodiscard]] BitmapHeaderResult ProbeBitmapHeader(BitmapSource& source);

// The file's palette, entries stored blue, green, red, reserved. Entries the file does not store
// are black. Throws DataError when the bytes cannot be read.
[[nodiscard]] std::array<PaletteEntry, 256> ReadBitmapPalette(BitmapSource& source,
                                                              const BitmapHeader& header);

// The entry a white fill takes on a palette image: the one nearest to white (squared distance of
// red, green and blue), the lowest index among equals.
[[nodiscard]] std::uint8_t NearestWhiteIndex(const std::array<PaletteEntry, 256>& palette) noexcept;

}  // namespace kestro

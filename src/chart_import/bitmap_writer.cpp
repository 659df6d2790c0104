/*
 * Writes a chart bitmap whose pixel rows come from a callback. It checks the size limits, builds
 * the header and palette in memory and writes them. It then streams padded rows block by block
 * from the bottom up. Flushing and syncing before the close make a reported success mean the bytes
 * were handed to the disk.
 */
#include "chart_import/bitmap_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "charts/bitmap_header.h"

namespace kestro {
namespace {

// Rows asked of the source at once; a 1000-row image takes blocks 744-999, 488-743, 232-487 and
// 0-231.
constexpr std::int32_t kRowsPerBlock = 256;
constexpr std::uint32_t kPaletteBytes = 256 * 4;

// Little-endian, as the bitmap format stores every field; Put32 writes the low half first.
void Put16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

struct FileCloser {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

}  // namespace

std::string WriteChartBitmap(const std::filesystem::path& path, std::int32_t width,
                             std::int32_t height, const std::array<PaletteEntry, 256>& palette,
                             const RowSource& rows) {
  // The error number is passed in, not read here, since building the message could change errno.
  const auto failure = [&](int error) {
    return "Cannot write file " + path.string() + ". " + std::strerror(error);
  };
  if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide) {
    return "Cannot write file " + path.string() + ": an image of " + std::to_string(width) + " x " +
           std::to_string(height) + " pixels is too large for a chart bitmap.";
  }
  // Rows pad to four bytes: a width of 1001 gives 1004 bytes per row.
  const std::int64_t rowBytes = (static_cast<std::int64_t>(width) + 3) / 4 * 4;
  const std::int64_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteBytes;
  // Computed in 64 bits so a large width times height cannot overflow before the limit check.
  const std::int64_t fileSize = pixelOffset + rowBytes * height;
  if (fileSize > kMaxBitmapFileSize) {
    return "Cannot write file " + path.string() + ": the image is larger than a bitmap holds.";
  }

  std::vector<std::uint8_t> header;
  header.push_back('B');
  header.push_back('M');
  Put32(header, static_cast<std::uint32_t>(fileSize));
  Put32(header, 0);
  Put32(header, static_cast<std::uint32_t>(pixelOffset));
  Put32(header, static_cast<std::uint32_t>(kInfoHeaderSize));
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));  // positive: bottom-up
  Put16(header, 1);                                   // planes
  Put16(header, 8);                                   // bits per pixel
  Put32(header, 0);                                   // uncompressed
  Put32(header, static_cast<std::uint32_t>(rowBytes * height));
  Put32(header, 11811);  // 300 dots per inch, in dots per metre
  Put32(header, 11811);
  Put32(header, 256);  // colours used
  Put32(header, 0);    // all important
  for (const PaletteEntry& entry : palette) {
    header.push_back(entry.blue);
    header.push_back(entry.green);
    header.push_back(entry.red);
    header.push_back(0);
  }

  // Cleared first so the message after a failed open cannot carry an earlier call's error.
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return failure(errno);
  if (std::fwrite(header.data(), 1, header.size(), file.get()) != header.size()) {
    return failure(errno);
  }
  std::vector<std::uint8_t> block;
  // The padding bytes stay zero: each row overwrites only its first width bytes.
  std::vector<std::uint8_t> padded(static_cast<std::size_t>(rowBytes), 0);
  for (std::int32_t end = height; end > 0;) {
    const std::int32_t first = std::max(0, end - kRowsPerBlock);
    const std::int32_t count = end - first;
    rows(first, count, block);
    // A source may hand back more bytes than asked; only too few is an error.
    if (block.size() < static_cast<std::size_t>(count) * static_cast<std::size_t>(width)) {
      return "Cannot write file " + path.string() + ": the image's rows could not be read.";
    }
    // Within a block the last row goes first, so the file runs from the image's bottom row to its
    // top.
    for (std::int32_t row = count - 1; row >= 0; --row) {
      std::memcpy(padded.data(), block.data() + static_cast<std::size_t>(row) * width,
                  static_cast<std::size_t>(width));
      if (std::fwrite(padded.data(), 1, padded.size(), file.get()) != padded.size()) {
        return failure(errno);
      }
    }
    end = first;
  }
  // Released so the close below happens once, by hand, with its result checked.
  std::FILE* closing = file.release();
  if (std::fflush(closing) != 0 || ::fsync(fileno(closing)) != 0) {
    const int error = errno;
    std::fclose(closing);
    return failure(error);
  }
  if (std::fclose(closing) != 0) return failure(errno);
  return {};
}

}  // namespace kestro

/*
 * Parses the fixed BMP headers from a BitmapSource at two depths. ProbeBitmapHeader reads only the
 * first 26 bytes to get the size, while ReadBitmapHeader reads both headers (54 bytes) and adds
 * the bit count, compression and palette bounds. Both share the signature and size checks and turn
 * each problem into a BitmapHeaderResult that carries the user's message. ReadBitmapPalette and
 * NearestWhiteIndex then build the colour table and its white fill entry from a checked header.
 */
#include "charts/bitmap_header.h"

#include <cstddef>
#include <vector>

namespace kestro {
namespace {

// 2 signature bytes and six 4-byte fields, so the height at offset 22 is the last field read.
constexpr std::size_t kProbeBytes = 26;  // signature and six 32-bit fields
// 14 + 40 = 54 bytes, which reaches the colours used field at offsets 46 to 49.
constexpr std::size_t kHeaderBytes = static_cast<std::size_t>(kFileHeaderSize + kInfoHeaderSize);

// Little-endian: the bytes 01 00 00 00 give 1.
[[nodiscard]] std::uint32_t U32(const std::uint8_t* at) noexcept {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8U |
         static_cast<std::uint32_t>(at[2]) << 16U | static_cast<std::uint32_t>(at[3]) << 24U;
}

[[nodiscard]] std::uint16_t U16(const std::uint8_t* at) noexcept {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8U);
}

// The reason is appended only for Unsupported; None leaves the message empty.
[[nodiscard]] BitmapHeaderResult Problem(BitmapHeaderResult result, BitmapProblem problem,
                                         std::string_view reason = {}) {
  result.problem = problem;
  switch (problem) {
    case BitmapProblem::NotBitmap:
      result.message = kNotBitmapMessage;
      break;
    case BitmapProblem::IncorrectPalette:
      result.message = kIncorrectPaletteMessage;
      break;
    case BitmapProblem::Unsupported:
      result.message = std::string(kUnsupportedChartImage) + std::string(reason);
      break;
    case BitmapProblem::None:
      break;
  }
  return result;
}

// Reads the first bytes; fewer than wanted when the file is shorter.
[[nodiscard]] std::vector<std::uint8_t> Start(BitmapSource& source, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  // ReadAt returns the count it actually read, so a short file yields fewer bytes and the callers'
  // size checks catch it.
  bytes.resize(source.ReadAt(0, bytes));
  return bytes;
}

[[nodiscard]] bool HasSignature(const std::vector<std::uint8_t>& bytes) noexcept {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// The fields of the probe, from bytes that hold at least kProbeBytes.
void TakeProbeFields(const std::vector<std::uint8_t>& bytes, BitmapHeader& header) {
  // Width and height are taken as signed, so a top-down height comes out negative.
  header.pixelOffset = U32(&bytes[10]);
  header.infoHeaderSize = U32(&bytes[14]);
  header.width = static_cast<std::int32_t>(U32(&bytes[18]));
  header.height = static_cast<std::int32_t>(U32(&bytes[22]));
}

[[nodiscard]] std::string SideProblem(std::string_view side, std::int32_t value) {
  if (value >= 1 && value <= kMaxBitmapSide) return {};
  return "the " + std::string(side) + " is " + std::to_string(value) +
         " pixels; a chart image has 1 to " + std::to_string(kMaxBitmapSide);
}

// The checks of both the probe and the reader, once the probe's fields are known.
[[nodiscard]] std::string SizeProblem(const BitmapHeader& header) {
  // The checks run in this order, and only the first failure is reported.
  if (header.fileSize > kMaxBitmapFileSize) return "the file is larger than 2 GB";
  if (header.infoHeaderSize < kInfoHeaderSize) {
    return "an info header of " + std::to_string(header.infoHeaderSize) +
           " bytes is too small; it has at least 40";
  }
  // A negative height is refused as top-down before the side checks can call it out of range.
  if (header.height < 0) return "the rows are stored top-down";
  std::string problem = SideProblem("width", header.width);
  if (problem.empty()) problem = SideProblem("height", header.height);
  return problem;
}

}  // namespace

BitmapHeaderResult ProbeBitmapHeader(BitmapSource& source) {
  BitmapHeaderResult result;
  result.header.fileSize = source.Size();
  const std::vector<std::uint8_t> bytes = Start(source, kProbeBytes);
  if (!HasSignature(bytes)) return Problem(result, BitmapProblem::NotBitmap);
  // The signature is present, but there are fewer than 26 bytes.
  if (bytes.size() < kProbeBytes) {
    return Problem(result, BitmapProblem::Unsupported, "the header is cut short");
  }
  TakeProbeFields(bytes, result.header);
  if (std::string problem = SizeProblem(result.header); !problem.empty()) {
    return Problem(result, BitmapProblem::Unsupported, problem);
  }
  return result;
}

BitmapHeaderResult ReadBitmapHeader(BitmapSource& source) {
  BitmapHeaderResult result;
  BitmapHeader& header = result.header;
  header.fileSize = source.Size();
  const std::vector<std::uint8_t> bytes = Start(source, kHeaderBytes);
  if (!HasSignature(bytes)) return Problem(result, BitmapProblem::NotBitmap);
  if (bytes.size() < kHeaderBytes) {
    return Problem(result, BitmapProblem::Unsupported, "the header is cut short");
  }
  TakeProbeFields(bytes, header);
  // The bit count is at offset 28, compression at 30 and colours used at 46.
  header.bitsPerPixel = U16(&bytes[28]);
  header.compression = U32(&bytes[30]);
  header.coloursUsed = U32(&bytes[46]);
  // Tested before the size checks, so a 24-bit file gets the palette message even if it is also
  // too large.
  if (header.bitsPerPixel != 8) return Problem(result, BitmapProblem::IncorrectPalette);
  if (std::string problem = SizeProblem(header); !problem.empty()) {
    return Problem(result, BitmapProblem::Unsupported, problem);
  }
  if (header.compression != 0) {
    return Problem(result, BitmapProblem::Unsupported,
                   "the pixels are compressed (method " + std::to_string(header.compression) + ")");
  }
  // With a 40-byte info header and colours used 0, there are 256 entries, from byte 54 up to 1078,
  // so the file must hold at least 1078 bytes.
  if (header.PaletteOffset() + header.PaletteEntries() * 4 > header.fileSize) {
    return Problem(result, BitmapProblem::Unsupported, "the palette lies outside the file");
  }
  if (header.pixelOffset > header.fileSize) {
    return Problem(result, BitmapProblem::Unsupported, "the pixel rows start outside the file");
  }
  return result;
}

std::array<PaletteEntry, 256> ReadBitmapPalette(BitmapSource& source, const BitmapHeader& header) {
  std::array<PaletteEntry, 256> palette;
  palette.fill(PaletteEntry{0, 0, 0});
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(header.PaletteEntries()) * 4);
  bytes.resize(source.ReadAt(header.PaletteOffset(), bytes));
  // Only whole 4-byte entries are taken; after a short read, the entries it missed stay black.
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    palette[i / 4] = PaletteEntry{bytes[i + 2], bytes[i + 1], bytes[i]};
  }
  return palette;
}

std::uint8_t NearestWhiteIndex(const std::array<PaletteEntry, 256>& palette) noexcept {
  std::size_t best = 0;
  // Larger than any possible distance (3 × 255²), so entry 0 always sets the first best; the
  // strict "<" keeps the lowest index among ties.
  int bestDistance = 3 * 255 * 255 + 1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int r = 255 - palette[i].red;
    const int g = 255 - palette[i].green;
    const int b = 255 - palette[i].blue;
    const int distance = r * r + g * g + b * b;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace kestro

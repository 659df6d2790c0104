#include "charts/bitmap_reader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kestro {
namespace {

// Rounds half to even; values that are no number or beyond any row or column count become 0 or
// the nearest bound, which only happens where nothing is read.
[[nodiscard]] std::int64_t RoundClamped(double value) noexcept {
  constexpr double kBound = 4.0e18;
  if (std::isnan(value)) return 0;
  return static_cast<std::int64_t>(std::nearbyint(std::clamp(value, -kBound, kBound)));
}

void Report(UserMessages* messages, const std::string& text) {
  if (messages != nullptr) messages->Error(text);
}

// A destination column and the source column it shows, which lies inside the image.
struct ColumnSource {
  std::int32_t column;
  std::int64_t source;
};

// The sampling of one window out of one file. Reads count from 1: read k takes the k-th file row
// from the bottom row of the window upward, k - 1 rows after it.
class WindowSampler {
 public:
  WindowSampler(BitmapSource& source, const BitmapHeader& header, const BitmapWindow& window,
                ChartImage& work)
      : source_(source), header_(header), work_(work) {
    const std::int32_t width = work.width - 1;  // the picture's size; work has one more
    const std::int32_t height = work.height - 1;
    const double xStep = static_cast<double>(window.sourceWidth) / width;
    yStep_ = static_cast<double>(window.sourceHeight) / height;
    lastRow_ = static_cast<std::int64_t>(height) - 2;
    std::int64_t top = window.top;
    remaining_ = window.sourceHeight;
    skipRows_ = window.skipRows;
    // Clip at the bottom of the image, then at the top.
    if (top + remaining_ > header.height) remaining_ = header.height - top;
    if (top < 0) {
      skipRows_ = RoundClamped(static_cast<double>(-top) / yStep_);
      remaining_ += top;
      top = 0;
    }
    // The file row holding the bottom row of the window; rows are stored bottom-up.
    rowStart_ = header.pixelOffset + (header.height - (top + remaining_)) * header.RowBytes();
    TakeColumns(window, width, xStep);
  }

  // Fills the rows of work, letting window messages run after each.
  void Run(const EventPump& pump) {
    std::int64_t reads = 0;
    std::int64_t fetched = -1;  // the read whose bytes the row buffer holds
    for (std::int64_t d = lastRow_; d >= 0 && remaining_ > 0; --d) {
      // The reader reads while remaining >= threshold, a row at a time: it stops at the first
      // whole number below the threshold.
      const double threshold = static_cast<double>(d - skipRows_) * yStep_;
      if (static_cast<double>(remaining_) >= threshold) {
        const std::int64_t after = RoundClamped(std::ceil(threshold)) - 1;
        reads += remaining_ - after;
        remaining_ = after;
      }
      if (!columns_.empty()) {
        if (reads != fetched) {
          Fetch(reads);
          fetched = reads;
        }
        std::uint8_t* row = work_.Row(static_cast<std::int32_t>(d));
        for (const ColumnSource& c : columns_) {
          row[c.column] = buffer_[static_cast<std::size_t>(c.source - firstSource_)];
        }
      }
      PumpEvents(pump);
    }
  }

 private:
  // The destination columns whose source column lies inside the image, and the span they read.
  void TakeColumns(const BitmapWindow& window, std::int32_t width, double xStep) {
    for (std::int32_t c = std::max(window.startColumn, 0); c < width; ++c) {
      const std::int64_t s = c == window.startColumn
                                 ? std::int64_t{window.left}
                                 : RoundClamped(c * xStep) + std::int64_t{window.left};
      if (s >= 0 && s < header_.width) columns_.push_back({c, s});
    }
    if (columns_.empty()) return;
    const auto [low, high] = std::minmax_element(
        columns_.begin(), columns_.end(),
        [](const ColumnSource& a, const ColumnSource& b) { return a.source < b.source; });
    firstSource_ = low->source;
    lastSource_ = high->source;
    buffer_.assign(static_cast<std::size_t>(lastSource_ - firstSource_ + 1), work_.whiteIndex);
  }

  [[nodiscard]] std::int64_t ReadOffset(std::int64_t read) const noexcept {
    return rowStart_ + (read - 1) * header_.RowBytes();
  }

  // The read whose byte at row position p the buffer holds after the given number of reads. A
  // read transfers the bytes the file still has: a row cut short by the end of the file keeps
  // the bytes of earlier reads past that end, and 0 means none ever reached p (the buffer starts
  // white).
  [[nodiscard]] std::int64_t HoldingRead(std::int64_t reads, std::int64_t p) const noexcept {
    const std::int64_t room = header_.fileSize - rowStart_ - p;
    if (room <= 0) return 0;
    const std::int64_t reaching = (room + header_.RowBytes() - 1) / header_.RowBytes();
    return std::min(reads, reaching);
  }

  // Brings the buffer's span to what it holds after the given number of reads.
  void Fetch(std::int64_t reads) {
    std::int64_t p = firstSource_;
    while (p <= lastSource_) {
      const std::int64_t read = HoldingRead(reads, p);
      auto at = buffer_.begin() + (p - firstSource_);
      if (read == 0) {
        std::fill(at, buffer_.end(), work_.whiteIndex);
        return;
      }
      const std::int64_t offset = ReadOffset(read);
      const std::int64_t end = std::min(lastSource_ + 1, header_.fileSize - offset);
      if (end <= p) {  // never so: the read holding p reached it; kept so the loop always ends
        std::fill(at, buffer_.end(), work_.whiteIndex);
        return;
      }
      // Should the file shrink while it is read, the bytes it no longer gives keep what they held.
      source_.ReadAt(offset + p, std::span(&*at, static_cast<std::size_t>(end - p)));
      p = end;
    }
  }

  BitmapSource& source_;
  const BitmapHeader& header_;
  ChartImage& work_;
  double yStep_ = 0;
  std::int64_t lastRow_ = 0;
  std::int64_t remaining_ = 0;
  std::int64_t skipRows_ = 0;
  std::int64_t rowStart_ = 0;
  std::vector<ColumnSource> columns_;
  std::int64_t firstSource_ = 0;
  std::int64_t lastSource_ = -1;
  std::vector<std::uint8_t> buffer_;  // the row's bytes from firstSource_ to lastSource_
};

}  // namespace

std::optional<BitmapSize> ReadBitmapSize(BitmapSource& source, UserMessages* messages) {
  const BitmapHeaderResult result = ProbeBitmapHeader(source);
  if (result.problem != BitmapProblem::None) {
    Report(messages, result.message);
    return std::nullopt;
  }
  return BitmapSize{result.header.height, result.header.width};
}

std::optional<BitmapSize> ReadBitmapSize(const std::filesystem::path& path,
                                         UserMessages* messages) {
  BitmapFile file(path);
  return ReadBitmapSize(file, messages);
}

BitmapProblem ReadBitmapWindow(BitmapSource& source, const BitmapWindow& window, ChartImage& bitmap,
                               UserMessages* messages, const EventPump& pump) {
  const BitmapHeaderResult result = ReadBitmapHeader(source);
  if (result.problem != BitmapProblem::None) {
    Report(messages, result.message);
    return result.problem;
  }
  ChartImage work;
  work.palette = ReadBitmapPalette(source, result.header);
  work.whiteIndex = NearestWhiteIndex(work.palette);
  work.Resize(bitmap.width + 1, bitmap.height + 1);
  WindowSampler(source, result.header, window, work).Run(pump);
  bitmap = std::move(work);
  return BitmapProblem::None;
}

BitmapProblem ReadBitmapWindow(const std::filesystem::path& path, std::int32_t top,
                               std::int32_t left, std::int32_t sourceHeight,
                               std::int32_t sourceWidth, std::int32_t skipRows,
                               std::int32_t startColumn, ChartImage& bitmap, UserMessages* messages,
                               const EventPump& pump) {
  BitmapFile file(path);
  return ReadBitmapWindow(file, {top, left, sourceHeight, sourceWidth, skipRows, startColumn},
                          bitmap, messages, pump);
}

void FillBitmap(ChartImage& bitmap) {
  bitmap.FillWhite();
}

}  // namespace kestro

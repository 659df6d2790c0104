#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "charts/bitmap_header.h"
#include "charts/bitmap_source.h"
#include "charts/chart_image.h"
#include "common/event_pump.h"
#include "common/user_messages.h"

namespace kestro {

// The window reader: a chart image is far larger than the screen, so only the rectangle on show
// is read, sampled by nearest neighbour into an image the size of the picture. Palette indices
// are copied unchanged and the image takes the file's own palette.
//
// Memory is one row of the file plus the result, whatever the size of the file. Only the rows
// the sampling shows are read, in increasing file order, and of each only the bytes from the
// window's first to its last column inside the image.

struct BitmapSize {
  std::int32_t height = 0;
  std::int32_t width = 0;
};

// The height and width fields of the file's header. A file that is not a bitmap ("The file is
// not a valid bitmap") or has a size the reader does not handle ("The file is not a supported
// chart image: " and the reason) gives an error message and no value. Throws DataError naming
// the file when it cannot be opened or read; the caller reports it.
[[nodiscard]] std::optional<BitmapSize> ReadBitmapSize(const std::filesystem::path& path,
                                                       UserMessages* messages);
[[nodiscard]] std::optional<BitmapSize> ReadBitmapSize(BitmapSource& source,
                                                       UserMessages* messages);

// The source rectangle: upper-left chart pixel (left, top), rows counted down from the top of
// the image, sourceWidth x sourceHeight pixels. Callers pass skipRows and startColumn 0.
struct BitmapWindow {
  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t sourceHeight = 0;
  std::int32_t sourceWidth = 0;
  std::int32_t skipRows = 0;
  std::int32_t startColumn = 0;
};

// Fills bitmap, whose size W x H is the picture's, with the window scaled to that size. The
// result is (W + 1) x (H + 1) with the file's palette. With XStep = sourceWidth / W and YStep =
// sourceHeight / H:
// - destination column C shows source column left for the first column and Round(C x XStep) +
//   left for the others (Round is half to even);
// - destination row D, filled from H - 2 upward while window rows remain, shows window row
//   ceil((D - skipRows) x YStep) - 1, where -1 is the image row just above the window; a window
//   reaching above the image is clipped and its first Round(|top| / YStep) rows left white;
// - pixels whose source lies outside the image, the rows not filled (among them the last two)
//   and the last column are white: the palette entry nearest to white.
// A row the file no longer holds (a file cut short, or the row above an image that starts at
// the top) is not an error: its bytes keep what the row before held. Window messages run once
// per destination row.
//
// A file that is not a bitmap, not 8 bits per pixel ("Image has incorrect palette") or not of a
// kind the reader handles (see ReadBitmapHeader) gives its error message and leaves bitmap as it
// was. Returns the problem, BitmapProblem::None when the window was read. Throws DataError when
// the file cannot be opened or read.
BitmapProblem ReadBitmapWindow(const std::filesystem::path& path, std::int32_t top,
                               std::int32_t left, std::int32_t sourceHeight,
                               std::int32_t sourceWidth, std::int32_t skipRows,
                               std::int32_t startColumn, ChartImage& bitmap, UserMessages* messages,
                               const EventPump& pump);
BitmapProblem ReadBitmapWindow(BitmapSource& source, const BitmapWindow& window, ChartImage& bitmap,
                               UserMessages* messages, const EventPump& pump);

// Every pixel of the bitmap white.
void FillBitmap(ChartImage& bitmap);

}  // namespace kestro

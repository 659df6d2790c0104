// The chart image reader on a file of any bytes, from memory: the size probe, then windows of
// two picture sizes inside, on the edges of and outside the image at enlarging and reducing
// zooms. Checked: the probe and the reader agree on the header; a refused file gives one message
// and leaves the picture as it was; a read gives a (W + 1) x (H + 1) picture whose last column
// and two last rows are white and whose palette is the file's; and, for the plain layout (40-byte
// info header, 256 colours), every pixel equals the step-by-step reader's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "../tests/charts/bitmap_test_support.h"
#include "charts/bitmap_header.h"
#include "charts/bitmap_reader.h"
#include "charts/chart_window_loader.h"
#include "common/user_messages.h"
#include "fuzz_support.h"

namespace {

using kestro::fuzz::Require;

class CountingMessages : public kestro::UserMessages {
 public:
  void Information(const std::string&) override { ++count; }
  void Warning(const std::string&) override { ++count; }
  void Error(const std::string&) override { ++count; }
  bool ConfirmOkCancel(const std::string&) override {
    ++count;
    return true;
  }
  int count = 0;
};

void CheckWindow(const std::string& file, kestro::BitmapSource& source,
                 const kestro::BitmapHeaderResult& header, std::int32_t w, std::int32_t h,
                 std::int32_t centreX, std::int32_t centreY, double zoom) {
  const kestro::ChartWindowRect r = kestro::ChartWindowAround(h, w, centreX, centreY, zoom);
  kestro::ChartImage image;
  image.Resize(w, h);
  const kestro::ChartImage before = image;
  CountingMessages messages;
  int pumped = 0;
  const kestro::BitmapProblem problem =
      kestro::ReadBitmapWindow(source, {r.top, r.left, r.sourceHeight, r.sourceWidth, 0, 0}, image,
                               &messages, [&] { ++pumped; });
  Require(problem == header.problem);
  if (problem != kestro::BitmapProblem::None) {
    Require(messages.count == 1);
    Require(image.pixels == before.pixels && image.width == w && image.height == h);
    return;
  }
  Require(messages.count == 0);
  Require(pumped <= h);
  Require(image.width == w + 1 && image.height == h + 1);
  Require(image.palette == kestro::ReadBitmapPalette(source, header.header));
  for (std::int32_t y = 0; y <= h; ++y) Require(image.At(w, y) == image.whiteIndex);
  for (std::int32_t x = 0; x <= w; ++x) {
    Require(image.At(x, h) == image.whiteIndex);
    Require(h < 1 || image.At(x, h - 1) == image.whiteIndex);
  }
  const kestro::BitmapHeader& head = header.header;
  if (head.infoHeaderSize == 40 && head.PaletteEntries() == 256) {
    const kestro::ChartImage literal = kestro::testing::LiteralReadWindow(
        file, r.top, r.left, r.sourceHeight, r.sourceWidth, 0, 0, w, h);
    Require(image.pixels == literal.pixels);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  kestro::BitmapBytes source(std::span<const std::uint8_t>(data, size));

  CountingMessages probeMessages;
  const std::optional<kestro::BitmapSize> probed = kestro::ReadBitmapSize(source, &probeMessages);
  Require(probed.has_value() == (probeMessages.count == 0));
  const kestro::BitmapHeaderResult header = kestro::ReadBitmapHeader(source);
  if (header.problem == kestro::BitmapProblem::None) {
    Require(probed && probed->height == header.header.height &&
            probed->width == header.header.width);
  }

  const std::int32_t height = probed ? probed->height : 16;
  const std::int32_t width = probed ? probed->width : 16;
  const std::vector<std::pair<std::int32_t, std::int32_t>> centres = {
      {width / 2, height / 2}, {0, 0}, {width, height}, {width - 1, 0}, {-30, height / 2},
      {width / 2, height + 30}};
  const double zooms[] = {0.58, 1.0, 3.5};
  for (const auto& [cx, cy] : centres) {
    for (const double zoom : zooms) {
      CheckWindow(file, source, header, 12, 9, cx, cy, zoom);
    }
  }
  CheckWindow(file, source, header, 3, 2, width / 2, height / 2, 1.0 + 2.5 / 6);
  return 0;
}

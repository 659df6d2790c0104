#include "charts/bitmap_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "charts/bitmap_test_support.h"
#include "charts/chart_window_loader.h"
#include "common/data_error.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

using testing::BmpSpec;
using testing::kTestWhite;
using testing::LiteralReadWindow;
using testing::MakeBmp;
using testing::RecordingMessages;
using testing::TempFolder;
using testing::TestPixel;

// Where the rows of a test bitmap start, and the bytes of one of its rows (37 pixels padded).
constexpr std::size_t kRowsStart = 14 + 40 + 1024;
constexpr std::size_t kRowBytes = 40;

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Reads a window of a picture w x h out of bytes in memory.
ChartImage ReadFromBytes(const std::string& file, const BitmapWindow& window, std::int32_t w,
                         std::int32_t h, RecordingMessages* messages = nullptr) {
  BitmapBytes source(Bytes(file));
  ChartImage image;
  image.Resize(w, h);
  ReadBitmapWindow(source, window, image, messages, {});
  return image;
}

// A source whose reads are recorded.
class RecordingSource : public BitmapSource {
 public:
  explicit RecordingSource(const std::string& file) : bytes_(Bytes(file)) {}
  [[nodiscard]] std::int64_t Size() const override { return bytes_.Size(); }
  std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override {
    reads.push_back({offset, out.size()});
    return bytes_.ReadAt(offset, out);
  }
  struct Read {
    std::int64_t offset;
    std::size_t count;
  };
  std::vector<Read> reads;

 private:
  BitmapBytes bytes_;
};

// The fast reader gives what the step-by-step reader gives, byte for byte, on windows centred
// inside the image, on each edge and corner and wholly outside it, at enlarging and reducing
// zooms, from a whole file, a file with bytes after its rows and files cut short.
TEST(BitmapReaderTest, EqualsTheStepByStepReaderAtEveryEdgeAndZoom) {
  const BmpSpec spec;  // 37 x 29: rows padded by three bytes
  const std::string whole = MakeBmp(spec);
  BmpSpec trailingSpec;
  trailingSpec.trailing = std::string(100, '\xFA');
  struct FileCase {
    const char* name;
    std::string bytes;
  };
  const std::vector<FileCase> files = {
      {"whole", whole},
      {"trailing bytes", MakeBmp(trailingSpec)},
      {"cut inside the top rows", whole.substr(0, whole.size() - 2 * kRowBytes - 17)},
      {"cut after the bottom rows", whole.substr(0, kRowsStart + 10 * kRowBytes)},
      {"no rows", whole.substr(0, kRowsStart)},
  };
  const std::vector<std::pair<std::int32_t, std::int32_t>> centres = {
      {18, 14}, {0, 14},  {36, 14},  {18, 0},  {18, 28},  {0, 0},   {36, 0},
      {0, 28},  {36, 28}, {-40, 14}, {80, 14}, {18, -40}, {18, 70}, {-3, -2}};
  const std::vector<double> zooms = {0.58, 1.0, 1.0 + 2.5 / 6, 2.0, 3.5};
  const std::vector<std::pair<std::int32_t, std::int32_t>> pictures = {{16, 12}, {41, 31}};

  TempFolder folder;
  int compared = 0;
  for (const FileCase& file : files) {
    folder.Write("chart.bmp", file.bytes);
    for (const auto& [w, h] : pictures) {
      for (const auto& [cx, cy] : centres) {
        for (const double zoom : zooms) {
          SCOPED_TRACE(std::string(file.name) + " picture " + std::to_string(w) + "x" +
                       std::to_string(h) + " centre " + std::to_string(cx) + "," +
                       std::to_string(cy) + " zoom " + std::to_string(zoom));
          const ChartWindowRect r = ChartWindowAround(h, w, cx, cy, zoom);
          const ChartImage expected = LiteralReadWindow(file.bytes, r.top, r.left, r.sourceHeight,
                                                        r.sourceWidth, 0, 0, w, h);
          const BitmapWindow window{r.top, r.left, r.sourceHeight, r.sourceWidth, 0, 0};
          const ChartImage fromMemory = ReadFromBytes(file.bytes, window, w, h);
          ChartImage fromFile;
          fromFile.Resize(w, h);
          ASSERT_EQ(ReadBitmapWindow(folder / "chart.bmp", r.top, r.left, r.sourceHeight,
                                     r.sourceWidth, 0, 0, fromFile, nullptr, {}),
                    BitmapProblem::None);
          ASSERT_EQ(fromMemory.width, w + 1);
          ASSERT_EQ(fromMemory.height, h + 1);
          EXPECT_EQ(fromMemory.pixels, expected.pixels);
          EXPECT_EQ(fromMemory.palette, expected.palette);
          EXPECT_EQ(fromMemory.whiteIndex, expected.whiteIndex);
          EXPECT_EQ(fromFile.pixels, expected.pixels);
          ++compared;
        }
      }
    }
  }
  EXPECT_EQ(compared, 5 * 2 * 14 * 5);
}

// Skipped rows and a start column other than 0, which no caller passes, still follow the steps.
TEST(BitmapReaderTest, EqualsTheStepByStepReaderWithSkippedRowsAndAStartColumn) {
  const std::string file = MakeBmp({});
  for (const auto& [skip, start] : std::vector<std::pair<int, int>>{{3, 0}, {0, 5}, {2, 4}}) {
    const BitmapWindow window{4, 6, 20, 24, skip, start};
    EXPECT_EQ(ReadFromBytes(file, window, 16, 12).pixels,
              LiteralReadWindow(file, 4, 6, 20, 24, skip, start, 16, 12).pixels)
        << skip << " " << start;
  }
}

// Row D shows window row ceil(D x YStep) - 1 and column C window column Round(C x XStep). At
// zoom 1 that shifts the window down one row and leaves row 0 white, the window's rows being used
// up; at zoom 2 row 0 shows window row -1: the image row above the window or, at the top of the
// image, what the file holds after its rows: nothing (the buffer keeps window row 0) or the
// file's trailing bytes. Rows H - 1 and H and column W stay white.
TEST(BitmapReaderTest, RowDShowsWindowRowCeilingOfDTimesYStepMinusOne) {
  const std::int32_t w = 10;
  const std::int32_t h = 8;
  constexpr int kWhite = -1;
  constexpr int kTrailing = -2;
  struct Case {
    std::int32_t step;
    std::int32_t top;
    bool trailing;
    int rowZero;  // the image row row 0 shows, or kWhite, or kTrailing
  };
  const std::vector<Case> cases = {{1, 5, false, kWhite},
                                   {1, 0, false, kWhite},
                                   {2, 5, false, 4},
                                   {2, 0, false, 0},
                                   {2, 0, true, kTrailing}};
  for (const Case& c : cases) {
    BmpSpec spec;
    if (c.trailing) spec.trailing = std::string(40, '\xFA');
    const ChartImage image =
        ReadFromBytes(MakeBmp(spec), {c.top, 3, h * c.step, w * c.step, 0, 0}, w, h);
    for (std::int32_t y = 0; y <= h; ++y) {
      for (std::int32_t x = 0; x <= w; ++x) {
        const std::int32_t column = 3 + c.step * x;
        std::uint8_t expected = TestPixel(column, c.top + c.step * y - 1);
        if (x == w || y >= h - 1 || (y == 0 && c.rowZero == kWhite)) {
          expected = kTestWhite;
        } else if (y == 0) {
          expected = c.rowZero == kTrailing ? 0xFA : TestPixel(column, c.rowZero);
        }
        ASSERT_EQ(image.At(x, y), expected)
            << "step " << c.step << " top " << c.top << " at " << x << "," << y;
      }
    }
  }
}

// A window partly above the image leaves Round(|top| / YStep) rows white, one more when
// YStep <= 1; one partly left of it leaves the columns of negative sources white.
TEST(BitmapReaderTest, WindowsBeyondTheTopAndLeftEdgesStayWhite) {
  const std::string file = MakeBmp({});
  struct Case {
    std::int32_t top;
    std::int32_t sourceHeight;  // over a picture 12 rows high
    std::int32_t whiteRows;
  };
  const std::vector<Case> cases = {{-3, 12, 4}, {-6, 24, 3}, {-4, 7, 8}, {-7, 42, 2}};
  for (const Case& c : cases) {
    const ChartImage image = ReadFromBytes(file, {c.top, 0, c.sourceHeight, 16, 0, 0}, 16, 12);
    for (std::int32_t y = 0; y < 11; ++y) {
      EXPECT_EQ(image.At(5, y) == kTestWhite, y < c.whiteRows) << "top " << c.top << " row " << y;
    }
  }
  const ChartImage image = ReadFromBytes(file, {2, -5, 12, 16, 0, 0}, 16, 12);
  for (std::int32_t x = 0; x < 16; ++x) {
    EXPECT_EQ(image.At(x, 4) == kTestWhite, x < 5) << x;  // column 0 shows left, -5
  }
}

// Indices are copied unchanged and the image takes the file's palette, its white entry where the
// palette puts white.
TEST(BitmapReaderTest, CopiesIndicesAndTakesTheFilesPalette) {
  BmpSpec spec;
  spec.palette[kTestWhite] = PaletteEntry{1, 2, 3};
  spec.palette[17] = PaletteEntry{255, 255, 255};
  spec.pixel = [](std::int32_t x, std::int32_t) { return static_cast<std::uint8_t>(x * 7); };
  const ChartImage image = ReadFromBytes(MakeBmp(spec), {0, 0, 12, 16, 0, 0}, 16, 12);
  EXPECT_EQ(image.palette, spec.palette);
  EXPECT_EQ(image.whiteIndex, 17);
  EXPECT_EQ(image.At(15, 11), 17);  // unfilled
  for (std::int32_t x = 0; x < 16; ++x) EXPECT_EQ(image.At(x, 5), x * 7);
}

// Rows are read forward, each once, and only the bytes of the window's columns: at zoom 3.5 a
// picture reads about a row per destination row, never the whole rows of the image.
TEST(BitmapReaderTest, ReadsOnlyTheShownRowsForwardAndTheirWindowColumns) {
  BmpSpec spec;
  spec.width = 400;
  spec.height = 300;
  const std::string file = MakeBmp(spec);
  RecordingSource source(file);
  ChartImage image;
  image.Resize(40, 30);
  const ChartWindowRect r = ChartWindowAround(30, 40, 200, 150, 3.5);
  ASSERT_EQ(ReadBitmapWindow(source, {r.top, r.left, r.sourceHeight, r.sourceWidth, 0, 0}, image,
                             nullptr, {}),
            BitmapProblem::None);
  const auto pixelOffset = static_cast<std::int64_t>(kRowsStart);
  std::int64_t last = -1;
  std::size_t rowReads = 0;
  for (const auto& read : source.reads) {
    if (read.offset < pixelOffset) continue;  // the headers and the palette
    EXPECT_GT(read.offset, last);
    EXPECT_LE(read.count, static_cast<std::size_t>(r.sourceWidth));
    last = read.offset;
    ++rowReads;
  }
  EXPECT_EQ(rowReads, 29U);  // rows 28 to 0; the last one is row -1 of the window
  EXPECT_EQ(
      image.pixels,
      LiteralReadWindow(file, r.top, r.left, r.sourceHeight, r.sourceWidth, 0, 0, 40, 30).pixels);
}

// Window messages run once per destination row filled, not per pixel.
TEST(BitmapReaderTest, LetsWindowMessagesRunOncePerRow) {
  const std::string file = MakeBmp({});
  BitmapBytes source(Bytes(file));
  ChartImage image;
  image.Resize(16, 12);
  int pumped = 0;
  ReadBitmapWindow(source, {2, 2, 12, 16, 0, 0}, image, nullptr, [&] { ++pumped; });
  EXPECT_EQ(pumped, 10);  // rows 10 to 1: at zoom 1 the window's rows end before row 0
}

// A file cut short is no error: the rows it no longer holds keep the last row read.
TEST(BitmapReaderTest, RowsPastTheEndOfAFileCutShortKeepTheLastRowRead) {
  const std::string whole = MakeBmp({});
  const std::string cut =
      whole.substr(0, kRowsStart + 10 * kRowBytes);  // bottom ten rows: 19 to 28
  RecordingMessages messages;
  const ChartImage image = ReadFromBytes(cut, {10, 0, 12, 16, 0, 0}, 16, 12, &messages);
  EXPECT_TRUE(messages.messages.empty());
  for (std::int32_t y = 1; y < 11; ++y) {
    const std::int32_t row = std::max(10 + y - 1, 19);  // rows 10 to 18 are not in the file
    EXPECT_EQ(image.At(4, y), TestPixel(4, row)) << y;
  }
}

// Larger info headers put the palette after themselves; a short palette leaves the other
// entries black. The picture is the same as from the plain file.
TEST(BitmapReaderTest, ReadsLargerInfoHeadersAndShortPalettes) {
  const ChartImage plain = ReadFromBytes(MakeBmp({}), {3, 4, 12, 16, 0, 0}, 16, 12);
  for (const std::uint32_t size : {108U, 124U}) {
    BmpSpec spec;
    spec.infoHeaderSize = size;
    const ChartImage image = ReadFromBytes(MakeBmp(spec), {3, 4, 12, 16, 0, 0}, 16, 12);
    EXPECT_EQ(image.pixels, plain.pixels) << size;
    EXPECT_EQ(image.palette, plain.palette) << size;
  }
  BmpSpec spec;
  spec.coloursUsed = 16;
  spec.pixel = [](std::int32_t x, std::int32_t y) {
    return static_cast<std::uint8_t>((x + y) % 16);
  };
  spec.palette[15] = PaletteEntry{255, 255, 255};
  const ChartImage image = ReadFromBytes(MakeBmp(spec), {0, 0, 12, 16, 0, 0}, 16, 12);
  EXPECT_EQ(image.palette[3], spec.palette[3]);
  EXPECT_EQ(image.palette[16], (PaletteEntry{0, 0, 0}));
  EXPECT_EQ(image.whiteIndex, 15);
  EXPECT_EQ(image.At(6, 5), (6 + 4) % 16);
}

// A source that claims a size beyond what 32-bit offsets reach.
class HugeSource : public BitmapSource {
 public:
  explicit HugeSource(const std::string& file) : bytes_(Bytes(file)) {}
  [[nodiscard]] std::int64_t Size() const override { return std::int64_t{3} << 30; }
  std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override {
    return bytes_.ReadAt(offset, out);
  }

 private:
  BitmapBytes bytes_;
};

// Files the reader does not take give their message and leave the picture as it was.
TEST(BitmapReaderTest, RefusesFilesItDoesNotHandleWithAMessage) {
  const std::string good = MakeBmp({});
  const auto with = [](auto change) {
    BmpSpec spec;
    change(spec);
    return MakeBmp(spec);
  };
  const auto patched = [&](std::size_t at, std::uint32_t value) {
    std::string bytes = good;
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    return bytes;
  };
  const std::string unsupported(kUnsupportedChartImage);
  struct Case {
    const char* name;
    std::string bytes;
    BitmapProblem problem;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"signature", "XM" + good.substr(2), BitmapProblem::NotBitmap,
       std::string(kNotBitmapMessage)},
      {"empty", "", BitmapProblem::NotBitmap, std::string(kNotBitmapMessage)},
      {"24 bits", with([](BmpSpec& s) { s.bitsPerPixel = 24; }), BitmapProblem::IncorrectPalette,
       std::string(kIncorrectPaletteMessage)},
      {"4 bits", with([](BmpSpec& s) { s.bitsPerPixel = 4; }), BitmapProblem::IncorrectPalette,
       std::string(kIncorrectPaletteMessage)},
      {"top-down", with([](BmpSpec& s) { s.topDown = true; }), BitmapProblem::Unsupported,
       unsupported + "the rows are stored top-down"},
      {"compressed", with([](BmpSpec& s) { s.compression = 1; }), BitmapProblem::Unsupported,
       unsupported + "the pixels are compressed (method 1)"},
      {"width 0", patched(18, 0), BitmapProblem::Unsupported,
       unsupported + "the width is 0 pixels; a chart image has 1 to 100000"},
      {"width 100001", patched(18, 100001), BitmapProblem::Unsupported,
       unsupported + "the width is 100001 pixels; a chart image has 1 to 100000"},
      {"height 0", patched(22, 0), BitmapProblem::Unsupported,
       unsupported + "the height is 0 pixels; a chart image has 1 to 100000"},
      {"height 100001", patched(22, 100001), BitmapProblem::Unsupported,
       unsupported + "the height is 100001 pixels; a chart image has 1 to 100000"},
      {"small info header", patched(14, 12), BitmapProblem::Unsupported,
       unsupported + "an info header of 12 bytes is too small; it has at least 40"},
      {"palette outside", good.substr(0, 14 + 40 + 1000), BitmapProblem::Unsupported,
       unsupported + "the palette lies outside the file"},
      {"huge info header", patched(14, 0xFFFFFFF0U), BitmapProblem::Unsupported,
       unsupported + "the palette lies outside the file"},
      {"pixels outside", patched(10, static_cast<std::uint32_t>(good.size() + 1)),
       BitmapProblem::Unsupported, unsupported + "the pixel rows start outside the file"},
      {"header cut short", good.substr(0, 40), BitmapProblem::Unsupported,
       unsupported + "the header is cut short"},
  };
  for (const Case& c : cases) {
    RecordingMessages messages;
    BitmapBytes source(Bytes(c.bytes));
    ChartImage image;
    image.Resize(16, 12);
    const ChartImage before = image;
    EXPECT_EQ(ReadBitmapWindow(source, {0, 0, 12, 16, 0, 0}, image, &messages, {}), c.problem)
        << c.name;
    EXPECT_EQ(messages.texts("error"), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(image.width, 16) << c.name;
    EXPECT_EQ(image.pixels, before.pixels) << c.name;
    EXPECT_EQ(image.palette, before.palette) << c.name;
  }
  RecordingMessages messages;
  HugeSource huge(good);
  ChartImage image;
  EXPECT_EQ(ReadBitmapWindow(huge, {0, 0, 12, 16, 0, 0}, image, &messages, {}),
            BitmapProblem::Unsupported);
  EXPECT_EQ(messages.texts("error"),
            std::vector<std::string>{unsupported + "the file is larger than 2 GB"});
}

TEST(BitmapReaderTest, ReadBitmapSizeGivesHeightAndWidthOrAMessage) {
  TempFolder folder;
  BmpSpec spec;
  spec.bitsPerPixel = 24;  // the probe leaves the bit count to the reader
  folder.Write("good.bmp", MakeBmp(spec));
  folder.Write("bad.bmp", "PK not a bitmap");
  spec.topDown = true;
  folder.Write("topdown.bmp", MakeBmp(spec));

  RecordingMessages messages;
  const std::optional<BitmapSize> size = ReadBitmapSize(folder / "good.bmp", &messages);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->height, 29);
  EXPECT_EQ(size->width, 37);
  EXPECT_TRUE(messages.messages.empty());

  EXPECT_FALSE(ReadBitmapSize(folder / "bad.bmp", &messages).has_value());
  EXPECT_FALSE(ReadBitmapSize(folder / "topdown.bmp", &messages).has_value());
  EXPECT_EQ(messages.texts("error"),
            (std::vector<std::string>{
                std::string(kNotBitmapMessage),
                std::string(kUnsupportedChartImage) + "the rows are stored top-down"}));
  EXPECT_THROW((void)ReadBitmapSize(folder / "missing.bmp", &messages), DataError);
  EXPECT_THROW((void)ReadBitmapSize(folder.path(), &messages), DataError);  // a folder
}

class LoadChartWindowTest : public ::testing::Test {
 protected:
  RasterMap Chart(const std::string& name, std::int32_t height = 0, std::int32_t width = 0) {
    RasterMap chart;
    chart.FileName = name;
    chart.ImageHeight = height;
    chart.ImageWidth = width;
    return chart;
  }
  TempFolder folder;
  RecordingMessages messages;
};

// The window around the centre is read from the image file found without regard to case, the
// image's size probed once, and Loaded set.
TEST_F(LoadChartWindowTest, LoadsTheWindowAroundTheCentre) {
  const std::string file = MakeBmp({});
  folder.Write("seattle 95 north.bmp", file);
  RasterMap chart = Chart("Seattle 95 North");
  LoadChartWindow(chart, 12, 16, 20, 15, 1.0 + 2.5 / 6, folder.DataFolder(), &messages, {});
  EXPECT_TRUE(chart.Loaded);
  EXPECT_EQ(chart.ImageHeight, 29);
  EXPECT_EQ(chart.ImageWidth, 37);
  const ChartWindowRect r = ChartWindowAround(12, 16, 20, 15, 1.0 + 2.5 / 6);
  EXPECT_EQ(r.top, 15 - 8);  // Round(6 x 1.4166) = Round(8.5) = 8, half to even
  EXPECT_EQ(r.sourceHeight, 17);
  EXPECT_EQ(r.left, 20 - 11);
  EXPECT_EQ(r.sourceWidth, 23);
  EXPECT_EQ(
      chart.Bitmap.pixels,
      LiteralReadWindow(file, r.top, r.left, r.sourceHeight, r.sourceWidth, 0, 0, 16, 12).pixels);
  EXPECT_TRUE(messages.messages.empty());

  // Known sizes are not probed again, even when the file has changed.
  BmpSpec other;
  other.width = 50;
  folder.Write("seattle 95 north.bmp", MakeBmp(other));
  LoadChartWindow(chart, 12, 16, 20, 15, 1.0, folder.DataFolder(), &messages, {});
  EXPECT_TRUE(chart.Loaded);
  EXPECT_EQ(chart.ImageWidth, 37);
}

// A file that is not a bitmap gives the message from the probe and from the reader, leaves the
// picture white at its size, and counts as loaded; with known sizes only the reader speaks.
TEST_F(LoadChartWindowTest, AFileThatIsNoBitmapLeavesTheWindowWhite) {
  folder.Write("Chart.bmp", "GIF89a");
  for (const std::int32_t known : {0, 29}) {
    messages.messages.clear();
    RasterMap chart = Chart("Chart", known, known);
    LoadChartWindow(chart, 12, 16, 10, 10, 1.0, folder.DataFolder(), &messages, {});
    EXPECT_TRUE(chart.Loaded);
    EXPECT_EQ(chart.ImageHeight, known);
    EXPECT_EQ(chart.Bitmap.width, 16);
    EXPECT_EQ(chart.Bitmap.height, 12);
    EXPECT_EQ(chart.Bitmap.pixels,
              std::vector<std::uint8_t>(std::size_t{16} * 12, chart.Bitmap.whiteIndex));
    EXPECT_EQ(messages.texts("error"),
              std::vector<std::string>(known == 0 ? 2 : 1, std::string(kNotBitmapMessage)));
  }
}

// A missing file: with known sizes the read fails quietly and Loaded stays false; with unknown
// sizes the probe's error reaches the caller. No name loads nothing.
TEST_F(LoadChartWindowTest, AMissingFileLeavesLoadedFalse) {
  RasterMap known = Chart("Gone", 29, 37);
  LoadChartWindow(known, 12, 16, 10, 10, 1.0, folder.DataFolder(), &messages, {});
  EXPECT_FALSE(known.Loaded);
  EXPECT_EQ(known.Bitmap.width, 16);

  RasterMap unknown = Chart("Gone");
  unknown.Loaded = true;
  EXPECT_THROW(LoadChartWindow(unknown, 12, 16, 10, 10, 1.0, folder.DataFolder(), &messages, {}),
               DataError);
  EXPECT_FALSE(unknown.Loaded);

  RasterMap unnamed = Chart("");
  LoadChartWindow(unnamed, 12, 16, 10, 10, 1.0, folder.DataFolder(), &messages, {});
  EXPECT_FALSE(unnamed.Loaded);
  EXPECT_EQ(unnamed.Bitmap.pixels,
            std::vector<std::uint8_t>(std::size_t{16} * 12, unnamed.Bitmap.whiteIndex));
  EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
}  // namespace kestro

// kestro-cli's chart commands on the sample charts.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace kestro::cli {
namespace {

const std::string kSample = std::string(KESTRO_SOURCE_DIR) + "/data/sample";

using kestro::testing::CliRun;

CliRun Cli(const std::vector<std::string>& arguments) {
  return kestro::testing::RunCliCommand(arguments);
}

// Prints one tab-separated line per catalogue chart: name, date, the bottom, left, top and right
// bounds, and its state. A line follows for each image without calibration, six lines in all for
// the sample.
TEST(ChartCommandsTest, ChartsListsTheCatalogueThenTheImagesToConfigure) {
  const CliRun run = Cli({"charts", "--data", kSample});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = SplitTextLines(run.out);
  ASSERT_EQ(lines.size(), 6u) << run.out;
  EXPECT_EQ(lines[2],
            "St Louis 102 North\t11/26/2026\t38.000000\t-95.000000\t40.000000\t-87.000000\t"
            "calibrated");
  EXPECT_EQ(lines[5], "Kansas City 99 North.bmp\tnot configured");
}

// The pixel command rounds the generator's 1620.96 and 776.47 to the nearest whole column and row,
// 1621 and 776. Position maps that whole pixel back, so the result can only be within about a
// pixel of the start.
TEST(ChartCommandsTest, PixelAndPositionConvertBothWays) {
  // The generator's truth for 38.5 N 90.5 W on this chart: column 1620.96, row 776.47.
  const CliRun pixel = Cli({"pixel", "St Louis 102 North", "38.5", "-90.5", "--data", kSample});
  ASSERT_EQ(pixel.status, 0) << pixel.err;
  EXPECT_EQ(pixel.out, "1621\t776\n");
  const CliRun position = Cli({"position", "St Louis 102 North", "1621", "776", "--data", kSample});
  ASSERT_EQ(position.status, 0) << position.err;
  const auto fields = SplitTextLines(position.out);
  ASSERT_EQ(fields.size(), 1u);
  // Within the size of a pixel (about 0.002 degrees on this chart).
  const std::size_t tab = fields[0].find('\t');
  ASSERT_NE(tab, std::string::npos);
  EXPECT_NEAR(std::stod(fields[0].substr(0, tab)), 38.5, 0.002);
  EXPECT_NEAR(std::stod(fields[0].substr(tab + 1)), -90.5, 0.002);
}

// The palette index at a pixel (row from the top) of an uncompressed bottom-up 8-bit BMP.
int BmpIndex(const std::string& bytes, int x, int y) {
  // Reads a little-endian 32-bit field. Each byte goes through unsigned char first, so bytes above
  // 0x7F are not sign-extended.
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8U |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16U |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24U;
  };
  // In the standard BMP header, offsets 18 and 22 hold width and height, and offset 10 holds where
  // the pixel data starts.
  const auto width = static_cast<int>(u32(18));
  const auto height = static_cast<int>(u32(22));
  // Each stored row is padded to a multiple of four bytes; for example, 199 one-byte pixels take
  // 200 bytes.
  const int rowBytes = (width + 3) / 4 * 4;
  // Rows are stored bottom-up, so row y counted from the top is stored row height - 1 - y.
  return static_cast<unsigned char>(
      bytes[u32(10) + static_cast<std::size_t>((height - 1 - y) * rowBytes + x)]);
}

// The chart command must pick the same chart and pixel the pixel command reports. It then writes a
// window whose pixels, at three offsets around its centre, match the chart's pixels at the same
// offsets.
TEST(ChartCommandsTest, ChartLoadsTheWindowAroundThePositionAsThePictureShowsIt) {
  const kestro::testing::TempFolder temp;
  const std::string out = (temp / "window.bmp").string();
  const CliRun run = Cli({"chart", "39.5", "-92", "--data", kSample, "--zoom", "1", "--size",
                          "200x100", "--out", out});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = SplitTextLines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "chart\tSt Louis 102 North");
  const CliRun pixel = Cli({"pixel", "St Louis 102 North", "39.5", "-92", "--data", kSample});
  EXPECT_EQ(lines[1], "pixel\t" + SplitTextLines(pixel.out).at(0));
  const std::size_t tab = pixel.out.find('\t');
  const int x = std::stoi(pixel.out.substr(0, tab));
  const int y = std::stoi(pixel.out.substr(tab + 1));

  // (W + 1) x (H + 1), and at zoom 1 the window shows one row lower: the picture's pixel
  // (100, 51) is the chart's pixel at the position.
  const std::string picture = ReadWholeFile(out).value();
  const std::string chart = ReadWholeFile(kSample + "/St Louis 102 North.bmp").value();
  EXPECT_EQ(picture.substr(18, 8), std::string("\xC9\0\0\0\x65\0\0\0", 8));
  // Bytes 54 to 1077 are the 256 four-byte entries of an 8-bit palette, which follow the 54 bytes
  // of headers.
  EXPECT_EQ(picture.substr(54, 1024), chart.substr(54, 1024));  // the chart's own palette
  for (const auto& [dx, dy] : {std::pair{0, 0}, {-37, -20}, {55, 30}}) {
    EXPECT_EQ(BmpIndex(picture, 100 + dx, 51 + dy), BmpIndex(chart, x + dx, y + dy)) << dx;
  }
  // A position no sample chart covers gives status 1.
  EXPECT_EQ(Cli({"chart", "10", "10", "--data", kSample}).status, 1);
}

// An unknown chart gives status 1, a failed lookup. A latitude that is not a number, or a missing
// row, gives status 2, a usage error.
TEST(ChartCommandsTest, UnknownChartsAndBadArgumentsAreRefused) {
  EXPECT_EQ(Cli({"pixel", "Nowhere", "39", "-91", "--data", kSample}).status, 1);
  EXPECT_EQ(Cli({"pixel", "St Louis 102 North", "north", "-91", "--data", kSample}).status, 2);
  EXPECT_EQ(Cli({"position", "St Louis 102 North", "1", "--data", kSample}).status, 2);
}

}  // namespace
}  // namespace kestro::cli

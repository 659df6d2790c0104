// kestro-cli's chart commands on the sample charts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli_app.h"
#include "common/text_file.h"

namespace kestro::cli {
namespace {

const std::string kSample = std::string(KESTRO_SOURCE_DIR) + "/data/sample";

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

CliRun Cli(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = RunCli(arguments, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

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

TEST(ChartCommandsTest, UnknownChartsAndBadArgumentsAreRefused) {
  EXPECT_EQ(Cli({"pixel", "Nowhere", "39", "-91", "--data", kSample}).status, 1);
  EXPECT_EQ(Cli({"pixel", "St Louis 102 North", "north", "-91", "--data", kSample}).status, 2);
  EXPECT_EQ(Cli({"position", "St Louis 102 North", "1", "--data", kSample}).status, 2);
}

}  // namespace
}  // namespace kestro::cli

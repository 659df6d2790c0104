// kestro-cli import-chart on a generated chart.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_run.h"
#include "support/temp_folder.h"
#include "test_chart.h"

namespace kestro {
namespace {

using testing::RunCliCommand;

TEST(ImportChartCommandTest, ImportsWithTheBoxGivenAndSaysWhatItWrote) {
  testing::TempFolder temp;
  const auto tif = temp / "Testville TAC.tif";
  // Default spec gives a north-up, one-band palette chart; the metadata page beside it, named like
  // the tif, supplies the dates: ending 20261001 appears as "dated 10/01/2026" and beginning
  // 20260806 is appended to the chart name.
  testing::WriteTestChart(tif, {});
  temp.Write("Testville TAC.htm", testing::TestMetadataPage("20261001", "20260806"));
  const std::string data = temp.DataFolder() + "data";

  // The --box numbers go south, west, north, east, the order the echoed "Box:" line prints them.
  const auto run =
      RunCliCommand({"import-chart", tif.string(), data, "--box", "37.5", "-92", "39.5", "-89"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Chart \"Testville TAC 20260806\", dated 10/01/2026, MapConfig.ini "
                         "section \"Testville TAC\""),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Box: south 37.500000, west -92.000000, north 39.500000, east "
                         "-89.000000"),
            std::string::npos)
      << run.out;
  // A box given on the command line must leave stderr free of any warning.
  EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(temp / "data" / "Testville TAC 20260806.ini"));

  // Without a box the worked-out one comes with a warning.
  const auto guessed = RunCliCommand({"import-chart", tif.string(), data, "--name", "Other TAC 1"});
  ASSERT_EQ(guessed.status, 0) << guessed.err;
  EXPECT_NE(guessed.err.find("--box S W N E"), std::string::npos) << guessed.err;

  // Exit statuses: 2 for a box with only two of its four numbers, 1 for a missing tif, 3 for a
  // refused name.
  EXPECT_EQ(RunCliCommand({"import-chart", tif.string(), data, "--box", "1", "2"}).status, 2);
  EXPECT_EQ(RunCliCommand({"import-chart", (temp / "none.tif").string(), data}).status, 1);
  const auto refused = RunCliCommand({"import-chart", tif.string(), data, "--name", "AD 1"});
  EXPECT_EQ(refused.status, 3);
  EXPECT_NE(refused.err.find("Nothing was written."), std::string::npos);
}

}  // namespace
}  // namespace kestro

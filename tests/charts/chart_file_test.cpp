#include "charts/chart_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/date_time.h"
#include "common/text_file.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

// A calibrated chart file as the calibration window writes it.
const char* const kChartFile =
    "[MapInfo]\r\nMapFileName=Test 1 North\r\nMapDate=03/21/2024\r\nMapHeight=1100\r\n"
    "MapWidth=3000\r\nMapSTP1=33.000000\r\nMapSTP2=45.000000\r\nMapCMer=-91.000000\r\n"
    "MapLOPO=38.000000\r\nMapLatBottom=38.000000\r\nMapLonLeft=-95.000000\r\n"
    "MapLatTop=40.000000\r\nMapLonRight=-88.000000\r\nGridIncrement=0.5\r\nMapYBottom=80\r\n"
    "MapXLeft=120\r\nMapYTop=1010\r\nMapXRight=2900\r\nMapScale=0.004500\r\n"
    "MapRotate=2.500000\r\n";

class ChartFileTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = temp_.DataFolder(); }

  ChartApplyResult Apply(const std::string& name) {
    model_[ChartKey::MapFileName] = name;
    return ApplyChartFile(folder_, model_, chart_);
  }

  testing::TempFolder temp_;
  std::string folder_;
  ChartFileModel model_;
  RasterMap chart_;
};

TEST_F(ChartFileTest, ApplyCopiesEveryValue) {
  temp_.Write("Test 1 North.ini", kChartFile);
  const ChartApplyResult result = Apply("Test 1 North");
  EXPECT_TRUE(result.whole) << result.message;
  EXPECT_EQ(chart_.FileName, "Test 1 North");
  EXPECT_EQ(chart_.ChartDate, EncodeDate(2024, 3, 21));
  EXPECT_EQ(chart_.StdParallel2, 45);
  EXPECT_EQ(chart_.CentralMeridian, -91);
  EXPECT_EQ(chart_.LonRight, -88);
  EXPECT_EQ(chart_.Scale, 0.0045);
  EXPECT_EQ(chart_.Rotate, 2.5);
  EXPECT_EQ(chart_.XLeft, 120);
  EXPECT_EQ(chart_.YTop, 1010);
  EXPECT_EQ(chart_.ImageHeight, 1100);
  EXPECT_EQ(chart_.ImageWidth, 3000);
}

TEST_F(ChartFileTest, MissingFileKeepsTheTextsAndTheResetValues) {
  const ChartApplyResult result = Apply("Unknown");
  // Empty boxes do not convert: the name is taken, the rest stays as reset.
  EXPECT_FALSE(result.whole);
  EXPECT_EQ(chart_.FileName, "Unknown");
  EXPECT_EQ(chart_.Scale, 0.0157);
}

// A value that does not convert stops the copy; what follows it stays as it was, and the file is
// never rewritten from a chart that took only part of it.
TEST_F(ChartFileTest, AValueThatDoesNotConvertIsReportedAndTheFileKept) {
  std::string text = kChartFile;
  text.replace(text.find("MapScale=0.004500"), 17, "MapScale=0,0045");
  temp_.Write("Test 1 North.ini", text);
  const ChartApplyResult result = Apply("Test 1 North");
  EXPECT_FALSE(result.whole);
  EXPECT_NE(result.message.find("Test 1 North.ini"), std::string::npos) << result.message;
  EXPECT_NE(result.message.find("MapScale"), std::string::npos) << result.message;
  EXPECT_EQ(chart_.LonRight, -88);  // before the bad value
  EXPECT_EQ(chart_.Scale, 0.0157);  // the bad value and after it: as reset
  EXPECT_EQ(chart_.XLeft, 0);

  EXPECT_EQ(ShowChartValues(folder_, chart_, model_), "");
  EXPECT_EQ(ReadWholeFile(temp_ / "Test 1 North.ini"), text);
  EXPECT_EQ(model_[ChartKey::MapXLeft], "120");  // the boxes keep the file's texts to correct

  // Corrected and saved, the chart applies whole and is written again.
  model_[ChartKey::MapScale] = "0.0045";
  ASSERT_EQ(SaveChartFile(temp_ / "Test 1 North.ini", model_), "");
  EXPECT_TRUE(ApplyChartFile(folder_, model_, chart_).whole);
  EXPECT_EQ(chart_.XLeft, 120);
}

TEST_F(ChartFileTest, ShowWritesTheKeysInOrderAndReadsScaleAndRotateBack) {
  chart_.FileName = "New Chart";
  chart_.ChartDate = EncodeDate(2025, 1, 2);
  chart_.StdParallel1 = 33;
  chart_.Scale = 0.01570049;
  chart_.Rotate = -1.23456789;
  chart_.XLeft = 7;
  ASSERT_EQ(ShowChartValues(folder_, chart_, model_), "");
  EXPECT_EQ(chart_.Scale, 0.0157);
  EXPECT_EQ(chart_.Rotate, -1.234568);
  const auto lines = ReadTextLines(temp_ / "New Chart.ini").value();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "[MapInfo]");
  for (std::size_t i = 0; i < kChartKeyCount; ++i) {
    EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find('=')), kChartKeyNames[i]);
  }
  EXPECT_EQ(lines[2], "MapDate=01/02/2025");
  EXPECT_EQ(lines[5], "MapSTP1=33.000000");
  EXPECT_EQ(lines[13], "GridIncrement=0.5");
  EXPECT_EQ(lines[15], "MapXLeft=7");
  EXPECT_EQ(lines[18], "MapScale=0.015700");

  // Loading keeps the text of a key the file lacks.
  temp_.Write("Partial.ini", "[mapinfo]\r\nmapscale=0.03137\r\n");
  ChartFileModel model;
  model[ChartKey::MapRotate] = "kept";
  LoadChartFile(temp_ / "Partial.ini", model);
  EXPECT_EQ(model[ChartKey::MapScale], "0.03137");
  EXPECT_EQ(model[ChartKey::MapRotate], "kept");
}

TEST_F(ChartFileTest, ChartWithoutAUsableNameWritesNothing) {
  for (const char* name : {"", "../outside", "sub/chart", ".."}) {
    chart_.FileName = name;
    ASSERT_EQ(ShowChartValues(folder_, chart_, model_), "") << name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(temp_.path()));
  EXPECT_FALSE(std::filesystem::exists(temp_.path().parent_path() / "outside.ini"));
}

}  // namespace
}  // namespace kestro

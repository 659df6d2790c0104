// The calibration engine: the metadata import, MapConfig.ini series values, the one-step fit and
// its running means, the auto-scale targets and the anchor moves that keep the georeferencing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/calibration_anchor.h"
#include "charts/calibration_fit.h"
#include "charts/chart_file.h"
#include "charts/chart_metadata.h"
#include "charts/georeference.h"
#include "charts/map_config.h"
#include "support/sample_truth.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

using testing::ReadSampleTruth;
using testing::SampleTruth;

constexpr const char* kKansasCity = "Kansas City 99 North";

// Every graticule point of the truth lands within the given distance of its true pixel.
double WorstMiss(const RasterMap& chart, const SampleTruth& truth) {
  double worst = 0;
  for (const testing::TruthPoint& point : truth.points) {
    const auto pixel = LatLonToPixel(chart, point.lat, point.lon);
    if (!pixel) return 1e9;
    worst = std::max({worst, std::abs(pixel->x - point.x), std::abs(pixel->y - point.y)});
  }
  return worst;
}

TEST(ChartMetadataTest, ImportsDateAndProjectionAndASecondImportFillsOnlyTheSecondParallel) {
  ChartFileModel model;
  model[ChartKey::MapFileName] = kKansasCity;
  model[ChartKey::MapSTP1] = "0.000000";
  const std::string folder = testing::kSampleDataFolder.string() + "/";
  ASSERT_TRUE(ImportChartMetadataFile(folder, model).whole);
  // Ending_Date 20261001 does not read as a date: its digits are year, month, day.
  EXPECT_EQ(model[ChartKey::MapDate], "10/01/2026");
  EXPECT_EQ(model[ChartKey::MapSTP1], "33.000000");
  EXPECT_EQ(model[ChartKey::MapSTP2], "45.000000");
  EXPECT_EQ(model[ChartKey::MapCMer], "-95.000000");
  EXPECT_EQ(model[ChartKey::MapLOPO], "39.000000");

  model[ChartKey::MapSTP2] = "0";
  ASSERT_TRUE(ImportChartMetadataFile(folder, model).whole);
  EXPECT_EQ(model[ChartKey::MapSTP1], "33.000000");
  EXPECT_EQ(model[ChartKey::MapSTP2], "45.000000");
}

TEST(ChartMetadataTest, DateFormsAndFailures) {
  const struct {
    std::string line;
    std::string stp1;
    std::string date;  // MapDate after the import
    bool whole;
  } cases[] = {
      {"<dt><em>Ending_Date:</em> 20051020</dt>", "0", "10/20/2005", true},
      {"<dt><em>Ending_Date:</em>  10/20/2005 </dt>", "0", "10/20/2005", true},
      {"<dt><em>Ending_Date:</em> soon", "0", "soon", true},  // shown for the user to correct
      {"<dt><em>Standard_Parallel:</em> 33</dt>", "none", "", false},
  };
  for (const auto& c : cases) {
    ChartFileModel model;
    model[ChartKey::MapSTP1] = c.stp1;
    const MetadataImport result = ImportChartMetadata({c.line}, model);
    EXPECT_EQ(result.whole, c.whole) << c.line;
    EXPECT_EQ(model[ChartKey::MapDate], c.date) << c.line;
    if (!c.whole) {
      EXPECT_NE(result.message.find("Std Parallel 1"), std::string::npos);
    }
  }
  ChartFileModel model;
  model[ChartKey::MapFileName] = "No Such Chart";
  const MetadataImport missing = ImportChartMetadataFile("/nonexistent/", model);
  EXPECT_FALSE(missing.whole);
  EXPECT_NE(missing.message.find("No Such Chart.htm"), std::string::npos);
}

TEST(MapConfigTest, EachPairSavesAndLoadsItsKeysInTheSeriesSection) {
  const testing::TempFolder folder;
  const struct {
    SeriesValues which;
    std::vector<ChartKey> boxes;
    std::vector<std::string> keys;
  } groups[] = {
      {SeriesValues::Grid,
       {ChartKey::MapLatBottom, ChartKey::MapLonLeft, ChartKey::MapLatTop, ChartKey::MapLonRight,
        ChartKey::GridIncrement},
       {"GridLatBottom", "GridLonLeft", "GridLatTop", "GridLonRight", "GridIncrement"}},
      {SeriesValues::Bounds,
       {ChartKey::MapLatBottom, ChartKey::MapLonLeft, ChartKey::MapLatTop, ChartKey::MapLonRight},
       {"LatBottom", "LonLeft", "LatTop", "LonRight"}},
      {SeriesValues::ScaleRotate, {ChartKey::MapScale, ChartKey::MapRotate}, {"Scale", "Rotate"}},
  };
  for (const auto& group : groups) {
    ChartFileModel saved;
    saved[ChartKey::MapFileName] = kKansasCity;
    for (std::size_t i = 0; i < group.boxes.size(); ++i) {
      saved[group.boxes[i]] = "1" + std::to_string(i) + ".25";
    }
    ASSERT_EQ(SaveSeriesValues(folder.DataFolder(), group.which, saved), "");
    const ProfileFile file(folder / "MapConfig.ini");
    ChartFileModel loaded;
    loaded[ChartKey::MapFileName] = "Kansas City 100 North";  // the next edition
    LoadSeriesValues(folder.DataFolder(), group.which, loaded);
    for (std::size_t i = 0; i < group.boxes.size(); ++i) {
      EXPECT_EQ(file.ReadString("Kansas City North", group.keys[i], "?"), saved[group.boxes[i]]);
      EXPECT_EQ(loaded[group.boxes[i]], saved[group.boxes[i]]) << group.keys[i];
    }
  }
  // A series never saved gives 0, and 0.5 for the grid increment.
  ChartFileModel fresh;
  fresh[ChartKey::MapFileName] = "Omaha 12 South";
  LoadSeriesValues(folder.DataFolder(), SeriesValues::Grid, fresh);
  EXPECT_EQ(fresh[ChartKey::MapLatBottom], "0");
  EXPECT_EQ(fresh[ChartKey::GridIncrement], "0.5");
}

// The one-step fit about the corner finds the true Scale and Rotate from one click, the target
// straight above the corner included (where a column-by-Scale, row-by-Rotate search never ends).
TEST(CalibrationFitTest, OneClickFindsScaleAndRotateForEveryTarget) {
  const SampleTruth truth = ReadSampleTruth(kKansasCity);
  for (const auto& [lat, lon] : {std::pair{38.0, -93.0}, {39.0, -97.0}, {39.5, -95.0}}) {
    RasterMap chart = truth.model;
    chart.Scale = 0.00396;
    chart.Rotate = 0.8;
    const testing::TruthPoint target = truth.At(lat, lon);
    const FitOutcome outcome = FitToClick(chart, lat, lon, target.x, target.y);
    ASSERT_TRUE(outcome.fit) << outcome.refusal;
    EXPECT_NEAR(outcome.fit->scale, truth.model.Scale, 1e-8) << lat << " " << lon;
    EXPECT_NEAR(outcome.fit->rotate, truth.model.Rotate, 1e-5) << lat << " " << lon;
  }
  // A click on the corner gives no direction and is refused.
  const FitOutcome corner = FitToClick(truth.model, 39.0, -97.0, truth.model.XLeft + 1,
                                       truth.model.ImageHeight - truth.model.YBottom);
  EXPECT_FALSE(corner.fit);
  EXPECT_NE(corner.refusal.find("corner"), std::string::npos);
}

TEST(CalibrationFitTest, MeansCountEveryFit) {
  AutoScaleMeans means;
  means.Add({0.004, 1.0});
  const ScaleRotate mean = means.Add({0.006, 2.0});
  EXPECT_EQ(means.ScaleSamples, 2);
  EXPECT_EQ(means.RotateSamples, 2);
  EXPECT_DOUBLE_EQ(mean.scale, 0.005);
  EXPECT_DOUBLE_EQ(mean.rotate, 1.5);
}

TEST(CalibrationFitTest, TargetsOfABoxTwoHighAndSevenWide) {
  RasterMap chart;
  chart.LatBottom = 38;
  chart.LonLeft = -95;
  chart.LatTop = 40;
  chart.LonRight = -88;
  std::vector<GeoPosition> visited = {FirstAutoScaleTarget(chart)};
  while (const auto next = NextAutoScaleTarget(chart, visited.back())) visited.push_back(*next);
  ASSERT_EQ(visited.size(), 8U);
  EXPECT_DOUBLE_EQ(visited[0].lat, 38);
  EXPECT_DOUBLE_EQ(visited[0].lon, -88);
  for (std::size_t i = 1; i < visited.size(); ++i) {
    EXPECT_DOUBLE_EQ(visited[i].lat, 39);
    EXPECT_DOUBLE_EQ(visited[i].lon, -95.0 + static_cast<double>(i - 1));
  }
}

// Moving the anchor to another corner keeps every pixel: the rotation takes back the turn of the
// projection's new origin longitude. Without it the grid would turn by n x the change.
TEST(CalibrationAnchorTest, MovingTheAnchorKeepsEveryGraticulePoint) {
  const SampleTruth truth = ReadSampleTruth(kKansasCity);
  ASSERT_LE(WorstMiss(truth.model, truth), 1.0);
  const auto extents = ExtentsOfBox(truth.model, 38.5, -96.5, 40.0, -93.5);
  ASSERT_TRUE(extents);
  RasterMap moved = truth.model;
  moved.LatBottom = extents->anchor.latBottom;
  moved.LonLeft = extents->anchor.lonLeft;
  moved.XLeft = extents->anchor.xLeft;
  moved.YBottom = extents->anchor.yBottom;
  moved.Rotate = extents->anchor.rotate;
  for (const testing::TruthPoint& point : truth.points) {
    const auto before = LatLonToPixel(truth.model, point.lat, point.lon);
    const auto after = LatLonToPixel(moved, point.lat, point.lon);
    ASSERT_TRUE(before && after);
    EXPECT_LE(std::abs(after->x - before->x), 1) << point.lat << " " << point.lon;
    EXPECT_LE(std::abs(after->y - before->y), 1) << point.lat << " " << point.lon;
  }
  const auto upperRight = LatLonToPixel(truth.model, 40.0, -93.5);
  ASSERT_TRUE(upperRight);
  EXPECT_EQ(extents->xRight, upperRight->x);
  EXPECT_EQ(extents->yTop, truth.model.ImageHeight - upperRight->y);

  moved.Rotate = truth.model.Rotate;
  EXPECT_GT(WorstMiss(moved, truth), 3.0);
}

TEST(CalibrationAnchorTest, LowerLeftClickTakesTheHighestParallelOfTheRowOnTheClickedMeridian) {
  const SampleTruth truth = ReadSampleTruth(kKansasCity);
  const testing::TruthPoint corner = truth.At(38.0, -96.5);
  const auto x = static_cast<std::int32_t>(std::lround(corner.x));
  const auto y = static_cast<std::int32_t>(std::lround(corner.y));
  const auto anchor = LowerLeftFromClick(truth.model, x, y, -96.5);
  ASSERT_TRUE(anchor);
  // The parallels curve down toward the edges: along the row the latitude rises a little.
  EXPECT_GE(anchor->latBottom, 38.0);
  EXPECT_LT(anchor->latBottom, 38.05);
  EXPECT_DOUBLE_EQ(anchor->lonLeft, -96.5);
  RasterMap uncalibrated = truth.model;
  uncalibrated.XLeft = 0;
  EXPECT_FALSE(LowerLeftFromClick(uncalibrated, x, y, -96.5));
  // A chart file's width of two billion pixels is sampled, not walked: the click still ends.
  RasterMap huge = truth.model;
  huge.ImageWidth = 2'000'000'000;
  const auto sampled = LowerLeftFromClick(huge, x, y, -96.5);
  ASSERT_TRUE(sampled);
  EXPECT_DOUBLE_EQ(sampled->lonLeft, -96.5);
}

TEST(ChartFileSaveCheckTest, FirstUnconvertibleTextNamesTheBoxInApplyOrder) {
  ChartFileModel model;
  for (std::string& text : model.texts) text = "1";
  model[ChartKey::MapDate] = "01/02/2026";
  EXPECT_FALSE(FirstUnconvertibleText(model));
  model[ChartKey::MapXLeft] = "12a";
  model[ChartKey::MapHeight] = "";
  EXPECT_EQ(FirstUnconvertibleText(model), ChartKey::MapXLeft);
}

}  // namespace
}  // namespace kestro

// The sample charts against the truth their generator computed with PROJ: the program's own
// georeferencing must put every graticule intersection on its pixel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "charts/chart_catalogue.h"
#include "charts/chart_file.h"
#include "charts/georeference.h"

namespace kestro {
namespace {

const std::string kSample = std::string(KESTRO_SOURCE_DIR) + "/data/sample/";

struct TruthPoint {
  double lat, lon, x, y;
};

std::vector<TruthPoint> ReadTruth(const std::string& name) {
  std::ifstream in(kSample + name + ".truth.csv");
  std::vector<TruthPoint> points;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    TruthPoint p{};
    char comma = 0;
    fields >> p.lat >> comma >> p.lon >> comma >> p.x >> comma >> p.y;
    if (fields) points.push_back(p);
  }
  return points;
}

TEST(SampleChartsTest, EveryGraticuleIntersectionLandsOnItsTruePixel) {
  const std::vector<ChartFileSummary> charts = ListChartFiles(kSample);
  ASSERT_GE(charts.size(), 5u) << "the sample charts are drawn by the build";
  for (const ChartFileSummary& summary : charts) {
    RasterMap chart;
    ChartFileModel model;
    model[ChartKey::MapFileName] = summary.name;
    ASSERT_TRUE(ApplyChartFile(kSample, model, chart).whole) << summary.name;
    const std::vector<TruthPoint> truth = ReadTruth(summary.name);
    ASSERT_GE(truth.size(), 4u) << summary.name;
    for (const TruthPoint& p : truth) {
      const auto pixel = LatLonToPixel(chart, p.lat, p.lon);
      ASSERT_TRUE(pixel) << summary.name;
      EXPECT_LE(std::fabs(pixel->x - p.x), 0.5 + 1e-6) << summary.name << " " << p.lat << p.lon;
      EXPECT_LE(std::fabs(pixel->y - p.y), 0.5 + 1e-6) << summary.name << " " << p.lat << p.lon;
      const auto back = PixelToLatLon(chart, p.x, p.y);
      ASSERT_TRUE(back);
      EXPECT_NEAR(back->lat, p.lat, 1e-6) << summary.name;
      EXPECT_NEAR(back->lon, p.lon, 1e-6) << summary.name;
    }
  }
}

TEST(SampleChartsTest, TheCatalogueChoosesAsAPilotExpects) {
  RasterMap none;
  const struct {
    double lat, lon;
    bool diagrams;
    const char* chart;
  } cases[] = {
      {38.66, -90.65, false, "St Louis TAC 88"},   // the newest chart covering St. Louis
      {38.66, -90.65, true, "SUS-AD1"},            // the airport's diagram in diagram mode
      {39.5, -92.0, false, "St Louis 102 North"},  // the newer edition where both cover
      {39.5, -95.5, false, "St Louis 101 North"},  // only the older edition reaches so far west
      {36.5, -90.0, false, "St Louis 102 South"},
      {39.5, -96.5, false, ""},  // the uncalibrated chart is never found
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindChartFor(kSample, none, c.diagrams, false, c.lat, c.lon), c.chart)
        << c.lat << " " << c.lon;
  }
  EXPECT_THAT(NonConfiguredCharts(kSample), ::testing::ElementsAre("Kansas City 99 North.bmp"));
  EXPECT_EQ(ChartSeriesName("St Louis 102 North"), "St Louis North");
}

}  // namespace
}  // namespace kestro

// Trip report panels read from the sample charts (drawn into data/sample at build time).
#include "planning/trip_panel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "charts/chart_file.h"
#include "data/airport_database.h"
#include "data/fbo_file.h"

namespace kestro {
namespace {

// The picture of ppImage1 before it is turned: 432 x 665 screen pixels.
constexpr std::int32_t kWidth = 432;
constexpr std::int32_t kHeight = 665;

TripLeg SouthboundLeg(double fromLat, double fromLon, double distanceNM) {
  TripLeg leg;
  leg.fromLat = fromLat;
  leg.fromLon = fromLon;
  leg.courseDeg = 180;
  leg.distanceNM = distanceNM;
  leg.cruiseSpeedKt = 120;
  leg.fromText = "A";
  leg.toText = "B";
  return leg;
}

class TripPanelTest : public ::testing::Test {
 protected:
  TripPanel Make(const TripLeg& leg, int panel) {
    return MakeTripPanel(charts_, leg, CutIntoSegments(leg.distanceNM), panel, kWidth, kHeight);
  }

  ChartOnShow chart_;
  ChartFileModel model_;
  AirportDatabase airports_;
  FBOPriceFile fbos_;
  std::string sample_ = std::string(KESTRO_SOURCE_DIR) + "/data/sample/";
  ChartContext charts_{chart_, model_, airports_, fbos_, sample_, nullptr, {}, {}};
};

// 10 NM on the sample sectionals (0.004 pixels per metre) at zoom 2.
constexpr double kTenNMPixels = 10 * 1852 * 0.004 / 2;

TEST_F(TripPanelTest, TheSecondPanelsRouteRunsFrom10NMBackTo10NMAhead) {
  // 60 NM south from 38.8 N: panel 1 lies at 38.47 N on St Louis 102 North.
  const TripPanel panel = Make(SouthboundLeg(38.8, -92.2, 60), 1);
  ASSERT_TRUE(panel.covered);
  EXPECT_EQ(panel.pageLabel, "St Louis 102 North - 11/26/2026 - 2");
  EXPECT_EQ(panel.minutesLabel, "DT 20.0nm : FT 10 min - DR 40.0nm : ETA 20 min - Hdg 180");
  EXPECT_EQ(panel.picture.width, kWidth + 1);
  EXPECT_EQ(panel.picture.height, kHeight + 1);
  EXPECT_EQ(panel.point, (PanelPoint{216, 333}));
  ASSERT_TRUE(panel.route.has_value());
  // North is up (the chart turns by a few degrees): back is above the point, ahead below.
  EXPECT_NEAR(panel.route->from.y, 333 - kTenNMPixels, 2);
  EXPECT_NEAR(panel.route->to.y, 333 + kTenNMPixels, 2);
  EXPECT_NEAR(panel.route->from.x, 216, 3);
  EXPECT_NEAR(panel.route->to.x, 216, 3);
}

TEST_F(TripPanelTest, EachPanelNamesTheChartThatCoversIt) {
  const TripLeg leg = SouthboundLeg(38.8, -92.2, 60);
  (void)Make(leg, 1);
  const TripPanel last = Make(leg, 3);
  ASSERT_TRUE(last.covered);
  EXPECT_EQ(last.pageLabel, "St Louis 102 South - 11/26/2026 - 4");
  EXPECT_EQ(last.minutesLabel, "Arrive B    Hdg 180");
  // The last panel's line runs only back from the destination.
  ASSERT_TRUE(last.route.has_value());
  EXPECT_NEAR(last.route->to.y, last.point.y, 1);
  EXPECT_NEAR(last.route->from.y, last.point.y - kTenNMPixels, 2);
}

TEST_F(TripPanelTest, APanelNoChartCoversStaysWhiteAndStillShowsTheRoute) {
  // From 36.3 N on St Louis 102 South to below its edge at 36 N, where no chart lies.
  const TripLeg leg = SouthboundLeg(36.3, -92, 40);
  ASSERT_TRUE(Make(leg, 0).covered);
  const TripPanel panel = Make(leg, 1);
  EXPECT_FALSE(panel.covered);
  // Not the name of the chart left on show by the panel before.
  EXPECT_EQ(panel.pageLabel, "No chart covers this panel - 2");
  EXPECT_EQ(chart_.CurrentChart.FileName, "St Louis 102 South");
  ASSERT_EQ(panel.picture.width, kWidth + 1);
  ASSERT_EQ(panel.picture.height, kHeight + 1);
  for (const std::uint8_t index : panel.picture.pixels) {
    ASSERT_EQ(panel.picture.palette[index], (PaletteEntry{255, 255, 255}));
  }
  // Through the centre along the course, at the scale of the chart last on show.
  EXPECT_EQ(panel.point, (PanelPoint{216, 333}));
  ASSERT_TRUE(panel.route.has_value());
  EXPECT_EQ(panel.route->from.x, 216);
  EXPECT_EQ(panel.route->to.x, 216);
  EXPECT_NEAR(panel.route->from.y, 333 - kTenNMPixels, 1);
  EXPECT_NEAR(panel.route->to.y, 333 + kTenNMPixels, 1);
}

}  // namespace
}  // namespace kestro

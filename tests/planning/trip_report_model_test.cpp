// The trip report's panels: how the leg is cut, what each panel says and where its route runs.
#include "planning/trip_report_model.h"

#include <gtest/gtest.h>

#include <string>

namespace kestro {
namespace {

// Builds a leg at 120 kt unless a speed is given, so each NM takes half a minute (20 NM is 10
// min); a course of 89.6 degrees is printed in the labels as Hdg 090.
TripLeg Leg(double distanceNM, double speedKt = 120) {
  TripLeg leg;
  leg.fromLat = 38.66;
  leg.fromLon = -90.65;
  leg.courseDeg = 89.6;
  leg.distanceNM = distanceNM;
  leg.cruiseSpeedKt = speedKt;
  leg.fromText = "SUS";
  leg.toText = "TUL";
  return leg;
}

// Each case gives the fewest segments that keep every one at or below 25 NM: 25 stays one segment,
// 25.01 needs two of 12.505, and 290 needs 12 because 11.6 rounds up.
TEST(TripReportModelTest, SegmentsAreAtMost25NM) {
  const struct {
    double distanceNM;
    int segments;
    double lengthNM;
  } cases[] = {{60, 3, 20}, {25, 1, 25}, {10, 1, 10}, {25.01, 2, 12.505}, {290, 12, 290.0 / 12}};
  for (const auto& c : cases) {
    const TripSegments segments = CutIntoSegments(c.distanceNM);
    EXPECT_EQ(segments.count, c.segments) << c.distanceNM;
    // A leg has one more panel than it has segments, because there is a panel at each end.
    EXPECT_EQ(segments.PanelCount(), c.segments + 1) << c.distanceNM;
    EXPECT_DOUBLE_EQ(segments.lengthNM, c.lengthNM) << c.distanceNM;
  }
}

TEST(TripReportModelTest, A60NMLegHasFourPanelsWithTheThreeLabelForms) {
  const TripLeg leg = Leg(60);
  const TripSegments segments = CutIntoSegments(leg.distanceNM);
  ASSERT_EQ(segments.PanelCount(), 4);
  // The positions are multiples of the 20 NM segment length, from the start to the arrival.
  const double positions[] = {0, 20, 40, 60};
  for (int panel = 0; panel < 4; ++panel) {
    EXPECT_DOUBLE_EQ(PanelPositionNM(segments, panel), positions[panel]);
  }
  // The first panel covers the whole leg: 60 NM at 120 kt is 30 minutes.
  EXPECT_EQ(MinutesLabel(leg, segments, 0), "SUS - TUL    60.0nm - ETE 30 min - Hdg 090");
  // Middle panels give the distance and time flown, then the distance and time remaining.
  EXPECT_EQ(MinutesLabel(leg, segments, 1),
            "DT 20.0nm : FT 10 min - DR 40.0nm : ETA 20 min - Hdg 090");
  EXPECT_EQ(MinutesLabel(leg, segments, 2),
            "DT 40.0nm : FT 20 min - DR 20.0nm : ETA 10 min - Hdg 090");
  EXPECT_EQ(MinutesLabel(leg, segments, 3), "Arrive TUL    Hdg 090");
}

TEST(TripReportModelTest, TheLastPanelArrivesEvenWhenItsDistanceMissesTheLegsInTheLastBit) {
  // 92,612 m in three segments: three times a third is not the leg's length.
  const TripLeg leg = Leg(92612.0 / 1852.0);
  const TripSegments segments = CutIntoSegments(leg.distanceNM);
  ASSERT_EQ(segments.count, 3);
  // This check makes sure the position really misses the leg length, so the arrival label below is
  // tested in that case.
  ASSERT_NE(PanelPositionNM(segments, 3), leg.distanceNM);
  EXPECT_EQ(MinutesLabel(leg, segments, 3), "Arrive TUL    Hdg 090");
}

TEST(TripReportModelTest, EachPanelDrawsHalfASegmentBackAndAheadWithinTheLeg) {
  const TripLeg leg = Leg(60);
  const TripSegments segments = CutIntoSegments(leg.distanceNM);
  const struct {
    int panel;
    double backNM;
    double aheadNM;
  } cases[] = {{0, 0, 10}, {1, 10, 10}, {2, 10, 10}, {3, 10, 0}};
  for (const auto& c : cases) {
    const RouteStretch stretch = PanelRouteStretch(leg, segments, c.panel);
    EXPECT_DOUBLE_EQ(stretch.backNM, c.backNM) << c.panel;
    EXPECT_DOUBLE_EQ(stretch.aheadNM, c.aheadNM) << c.panel;
  }
  // A 25 NM leg: half a segment is 12.5, rounded half to even to 12; the arrival is closer.
  const TripLeg shortLeg = Leg(25);
  const TripSegments one = CutIntoSegments(shortLeg.distanceNM);
  EXPECT_DOUBLE_EQ(PanelRouteStretch(shortLeg, one, 0).aheadNM, 12);
  EXPECT_DOUBLE_EQ(PanelRouteStretch(shortLeg, one, 1).backNM, 12);
}

TEST(TripReportModelTest, ACruiseSpeedOfZeroIsRefused) {
  EXPECT_FALSE(TripReportProblem(Leg(60)).has_value());
  // A cruise speed of 0 kt gets a problem text naming the speed, while the same leg at 120 kt gets
  // none.
  const auto problem = TripReportProblem(Leg(60, 0));
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("cruise speed is 0"), std::string::npos) << *problem;
}

TEST(TripReportModelTest, PageLabelNamesTheChartOrSaysNoneCoversThePanel) {
  // The number printed at the end is the panel index plus one, and when no chart covers the panel
  // the chart name is replaced by a fixed text.
  EXPECT_EQ(PanelPageLabel("St Louis 102 North", 46352, true, 1),
            "St Louis 102 North - 11/26/2026 - 2");
  EXPECT_EQ(PanelPageLabel("St Louis 102 North", 46352, false, 2),
            "No chart covers this panel - 3");
}

TEST(TripReportModelTest, ChartPixelsLandAroundThePictureCentreAtTheZoom) {
  // Half of 433 rounds to 216 (half to even), half of 666 is 333.
  EXPECT_EQ(PanelPointOfChartPixel(1000, 500, 1000, 500, 433, 666, 2.0), (PanelPoint{216, 333}));
  // The pixel is 100 right and 60 above the centre pixel; at zoom 2 that is 50 and 30, which gives
  // 216+50=266 and 333-30=303.
  EXPECT_EQ(PanelPointOfChartPixel(1100, 440, 1000, 500, 433, 666, 2.0), (PanelPoint{266, 303}));
  // Without a chart: north up, east right, at the given scale.
  EXPECT_EQ(PanelPointWithoutChart(38.0 + 10.0 / 60, -90, 38, -90, 433, 666, 3),
            (PanelPoint{216, 303}));
}

}  // namespace
}  // namespace kestro

/*
 * Tests for the nav display. The Display fixture builds a 600 by 600 scene around one fixed
 * position, then fills the slot views with ComputeNavSlots before ComputeNavScene reads them. The
 * tests cover pixel placement by course and range, pointer and circle ink, slot text rounding,
 * label corners, click picking, and the dashboard button rule.
 */
#include "nav/nav_display.h"

#include <gtest/gtest.h>

#include "geo/geodesy.h"
#include "nav/nav_slots.h"

namespace kestro {
namespace {

// This is the aircraft position for every scene and the origin of every Found course and distance.
constexpr double kLat = 38.66;
constexpr double kLon = -90.65;

// The name gets " FIELD" appended, and CTAF 122.8 is what the slot text later ends with
// ("c122.8").
Airports AirportAt(const char* id, double lat, double lon, int runwayFeet = 6000) {
  Airports airport;
  airport.identifier = id;
  airport.facilityName = std::string(id) + " FIELD";
  airport.ctafFrequency = "122.8";
  airport.latitude = lat;
  airport.longitude = lon;
  airport.longestRunwayLengthFeet = runwayFeet;
  return airport;
}

// Builds a nearest-search result by hand from the great-circle course and distance from kLat,
// kLon, at 1852 metres per NM.
NearestAirport Found(long index, const Airports& airport) {
  NearestAirport found;
  found.index = index;
  found.identifier = airport.identifier;
  const CourseDistance leg = CourseAndDistance(kLat, kLon, airport.latitude, airport.longitude);
  found.bearingDeg = leg.courseDeg;
  found.distanceNM = leg.distanceMetre / 1852.0;
  return found;
}

// A 600 x 600 display at 10 NM with one airport 5 NM due north.
struct Display {
  // 5/60 of a degree of latitude is 5 arc minutes, about 5 NM due north.
  TAirportArray airports = {AirportAt("NRTH", kLat + 5.0 / 60, kLon)};
  NearestAirports nearest;
  LegState leg;
  NavSlotViews slotViews;
  // in holds pointers to the members above, so a Display must stay where it was constructed.
  NavDisplayInputs in;

  explicit Display(double course) {
    in.width = 600;
    in.height = 600;
    in.lat = kLat;
    in.lon = kLon;
    in.courseDeg = course;
    in.range = 10;
    in.nearest = &nearest;
    in.airports = &airports;
    in.slotViews = &slotViews;
  }
  NavScene Scene() {
    NavSlotInputs slotIn;
    slotIn.lat = kLat;
    slotIn.lon = kLon;
    slotIn.leg = &leg;
    slotIn.nearest = &nearest;
    slotIn.airports = &airports;
    // Slot views are computed first, because the scene reads them through in.slotViews.
    slotViews = ComputeNavSlots(slotIn);
    return ComputeNavScene(in);
  }
};

TEST(NavDisplay, CourseNinetyPutsNorthAndANorthernAirportOnTheLeft) {
  Display display(90);
  const NavScene scene = display.Scene();
  // The centre is half the 600-pixel width; the ring lies 25 pixels inside the edge, so with
  // course 90 the N sits at x = 300 - 275 = 25.
  EXPECT_EQ(scene.cx, 300);
  EXPECT_EQ(scene.ringRadius, 275);
  EXPECT_EQ(scene.letters[0].letter, 'N');
  EXPECT_EQ(scene.letters[0].at, (NavPixel{25, 300}));
  ASSERT_EQ(scene.airports.size(), 1U);
  // 5 of 10 NM is half of the larger half-size, 150 pixels, to the left.
  EXPECT_NEAR(scene.airports[0].at.x, 150, 1);
  EXPECT_NEAR(scene.airports[0].at.y, 300, 1);
  // Course 0: north is up.
  Display up(0);
  EXPECT_EQ(up.Scene().letters[0].at, (NavPixel{300, 25}));
}

TEST(NavDisplay, BelowOneMileAirportsKeepTheOneMileScaleWhileCirclesGrow) {
  Display display(0);
  // Half an arc minute north is about 0.5 NM.
  display.airports[0] = AirportAt("NEAR", kLat + 0.5 / 60, kLon);
  display.in.range = 1;
  const NavScene atOne = display.Scene();
  display.in.range = 0.4;
  const NavScene atSmall = display.Scene();
  EXPECT_EQ(atSmall.airports[0].at, atOne.airports[0].at);
  // At range 1, 0.5 NM is half of the 300-pixel half-size, so y = 300 - 150.
  EXPECT_NEAR(atOne.airports[0].at.y, 150, 1);
  // At range 0.4 the position keeps the one-mile scale, but the circle grows to more than twice
  // its size.
  EXPECT_GT(atSmall.airports[0].radius, 2 * atOne.airports[0].radius);
}

TEST(NavDisplay, ToPointerOutlineIsThinWithinThreeDegreesOfTheCourse) {
  const struct {
    double legCourse;
    NavInk outline;
    int width;
  } cases[] = {{100, NavInk::Foreground, 1}, {103, NavInk::Foreground, 1},
               {97, NavInk::Foreground, 1},  {104, NavInk::White, 2},
               {96, NavInk::White, 2},       {280, NavInk::White, 2}};
  for (const auto& c : cases) {
    Display display(100);
    display.leg.ToId = "DEST";
    display.leg.LegCourse = c.legCourse;
    const NavScene scene = display.Scene();
    ASSERT_FALSE(scene.pointersAbove.empty());
    // The To pointer is the last one drawn above.
    const NavPointer& to = scene.pointersAbove.back();
    EXPECT_EQ(to.slot, NavSlot::To);
    EXPECT_EQ(to.outline, c.outline) << c.legCourse;
    EXPECT_EQ(to.penWidth, c.width) << c.legCourse;
  }
}

TEST(NavDisplay, NearestThatIsAlsoTheToAirportOnlyFillsNavOneButIsCircledRed) {
  Display display(0);
  display.airports.push_back(AirportAt("OTHR", kLat + 0.2, kLon));
  display.nearest.nearest = Found(0, display.airports[0]);
  display.nearest.ahead = Found(1, display.airports[1]);
  display.leg.ToId = "NRTH";
  const NavScene scene = display.Scene();
  // Slots 0 and 2 are filled and slot 1 stays empty, because the nearest airport is also the To
  // airport.
  EXPECT_TRUE(display.slotViews[0].shown);
  EXPECT_FALSE(display.slotViews[1].shown);
  EXPECT_TRUE(display.slotViews[2].shown);
  EXPECT_EQ(display.slotViews[2].info.substr(display.slotViews[2].info.size() - 6), "c122.8");
  EXPECT_EQ(scene.airports[0].outline, NavInk::Red);
  EXPECT_EQ(scene.airports[1].outline, NavInk::Blue);
}

TEST(NavDisplay, SlotTextsRoundHalfToEven) {
  // Halves go to the even neighbour: 44.5 gives 044 and 12.5 gives 12, while 3.5 gives 4.
  EXPECT_EQ(NavSlotInfo(44.5, 12.5), "044 12m");
  EXPECT_EQ(NavSlotInfo(5.6, 3.5), "006 4m");
}

TEST(NavDisplay, LabelsLieOutwardOfTheirAnchor) {
  const struct {
    int t;
    NavPixel topLeft;
  } cases[] = {{0, {90, 95}},     {89, {90, 95}},    {90, {90, 100}},  {179, {90, 100}},
               {180, {100, 100}}, {-91, {100, 100}}, {-90, {100, 95}}, {-1, {100, 95}}};
  for (const auto& c : cases) {
    // The label is 10 wide and 5 high at anchor (100, 100): angles 0 to 89 put it up-left, 90 to
    // 179 down-left, 180 and -91 down-right, and -90 to -1 up-right.
    EXPECT_EQ(LabelTopLeft({100, 100}, LabelCornerFor(c.t), 10, 5), c.topLeft) << c.t;
  }
}

TEST(NavDisplay, ClickWithinTenPixelsPicksTheAirportAndMirrorsInDashboardMode) {
  TAirportArray airports = {AirportAt("AAA", 0, 0), AirportAt("BBB", 0, 0)};
  airports[0].screenX = 100;
  airports[0].screenY = 50;
  airports[1].screenX = 300;
  airports[1].screenY = 500;
  const struct {
    int x, y;
    bool mirrored;
    long expected;
  } cases[] = {{110, 50, false, 0}, {111, 50, false, -1}, {100, 40, false, 0}, {300, 500, false, 1},
               {300, 99, true, 1},  {300, 500, true, -1}, {100, 549, true, 0}, {100, 50, true, -1}};
  for (const auto& c : cases) {
    // A hit is within 10 pixels, so (110, 50) picks AAA and (111, 50) misses; mirrored clicks are
    // matched against screenY flipped across the 600-pixel height, so (300, 99) finds BBB at y
    // 500.
    EXPECT_EQ(AirportAtClick(airports, 2, c.x, c.y, c.mirrored, 600), c.expected)
        << c.x << "," << c.y << " mirrored " << c.mirrored;
  }
  // Only the airports of the last search count.
  EXPECT_EQ(AirportAtClick(airports, 1, 300, 500, false, 600), -1);
}

TEST(NavDisplay, DashboardButtonRules) {
  const struct {
    // The table agrees with this rule: enabled unless the status panel is shown without the
    // simulator, or the chart is visible but not loaded.
    bool statusPanel, simulator, chartVisible, chartLoaded, enabled;
  } cases[] = {{false, false, false, false, true}, {true, false, false, false, false},
               {true, true, false, false, true},   {false, false, true, false, false},
               {false, false, true, true, true},   {true, true, true, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(DashboardButtonEnabled(c.statusPanel, c.simulator, c.chartVisible, c.chartLoaded),
              c.enabled);
  }
}

}  // namespace
}  // namespace kestro

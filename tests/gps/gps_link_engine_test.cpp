/*
 * Tests four GPS link helpers by calling each directly with chosen values and no receiver, port or
 * chart attached. The helpers compute fix time, altitude and vertical speed; decide when the
 * receiver counts as silent; parse and order GPS port settings; and decide whether the chart
 * should follow the plane. Each test is a table of cases or a short run of checks, and it reports
 * the failing input with the assertion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/date_time.h"
#include "gps/chart_follow.h"
#include "gps/gps_fix_update.h"
#include "gps/gps_port_setting.h"

namespace kestro {
namespace {

// The arguments are read here as: fix time, hour offset, altitude, previous altitude, now and last
// fix time. GPSTime is the fix time moved by the offset, so -5 gives t0 - 5/24 days.
TEST(FixTimeAndClimbTest, TimeAltitudeAndVerticalSpeed) {
  const DateTime t0 = EncodeDateTime({2024, 6, 1, 10, 0, 0});
  const DateTime t30 = t0 + 30.0 / 86400.0;
  const FixTimeAndClimb climb = ComputeFixTimeAndClimb(t0, -5, 1500.4, 1000, t30, t0);
  // The climb is taken per minute: (1500.4 - 1000) / 0.5 min = 1000.8, which rounds to 1001.
  EXPECT_EQ(climb.GPSVSI, 1001);  // 500.4 ft in half a minute
  EXPECT_EQ(climb.GPSAlt, 1500);
  EXPECT_DOUBLE_EQ(climb.GPSTime, t0 - 5.0 / 24.0);
  EXPECT_EQ(ComputeFixTimeAndClimb(t0, 0, 1500, 1000, t30, t0).GPSVSI, 1000);
  // The first fix: the last fix time is 0.
  EXPECT_EQ(ComputeFixTimeAndClimb(t0, 0, 1500, 0, t30, 0).GPSVSI, 0);
  // No time passed, or the clock went back.
  EXPECT_EQ(ComputeFixTimeAndClimb(t0, 0, 1500, 1000, t0, t0).GPSVSI, 0);
  // Now lies before the last fix, so the elapsed time is negative and the climb is not computed.
  EXPECT_EQ(ComputeFixTimeAndClimb(t0, 0, 1500, 1000, t0, t30).GPSVSI, 0);
  // 2.5 rounds to 2 (half to even).
  EXPECT_EQ(ComputeFixTimeAndClimb(t0, 0, 2.5, 0, t30, t0).GPSAlt, 2);
}

// The elapsed time is rounded to whole seconds and must exceed the interval, which is given in
// milliseconds. 10.4 s rounds to 10 and is not silent, while 10.6 s rounds to 11 and is.
TEST(WatchdogTest, MoreThanTheIntervalInWholeSeconds) {
  const DateTime last = EncodeDateTime({2024, 6, 1, 10, 0, 0});
  const double second = 1.0 / 86400.0;
  EXPECT_FALSE(WatchdogFindsReceiverSilent(last + 10 * second, last, 10000));
  EXPECT_FALSE(WatchdogFindsReceiverSilent(last + 10.4 * second, last, 10000));
  EXPECT_TRUE(WatchdogFindsReceiverSilent(last + 10.6 * second, last, 10000));
  // A clock that went back never counts as silence.
  EXPECT_FALSE(WatchdogFindsReceiverSilent(last - 20 * second, last, 10000));
  // A last-fix time of 0 lies far in the past, so the receiver counts as silent at once.
  EXPECT_TRUE(WatchdogFindsReceiverSilent(last, 0, 10000));
}

TEST(GpsPortSettingTest, TheThreeForms) {
  struct Case {
    const char* text;
    bool valid;
    GpsPortKind kind;
    int number;
    std::string device;
    std::string host;
    int port;
  };
  const Case cases[] = {
      {"3", true, GpsPortKind::Number, 3, "", "127.0.0.1", 2947},
      {" 12 ", true, GpsPortKind::Number, 12, "", "127.0.0.1", 2947},
      {"COM4", true, GpsPortKind::Number, 4, "", "127.0.0.1", 2947},
      {"", true, GpsPortKind::Number, 3, "", "127.0.0.1", 2947},
      {"0", false, GpsPortKind::Number, 0, "", "", 0},
      {"/dev/ttyUSB0", true, GpsPortKind::Device, 0, "/dev/ttyUSB0", "127.0.0.1", 2947},
      {"ttyACM1", true, GpsPortKind::Device, 0, "ttyACM1", "127.0.0.1", 2947},
      {"gpsd", true, GpsPortKind::Gpsd, 0, "", "127.0.0.1", 2947},
      {"gpsd:10.1.2.3:3000", true, GpsPortKind::Gpsd, 0, "", "10.1.2.3", 3000},
      {"gpsd:pi.local", true, GpsPortKind::Gpsd, 0, "", "pi.local", 2947},
      {"gpsd:[::1]:2948", true, GpsPortKind::Gpsd, 0, "", "::1", 2948},
      {"gpsd:host:99999", false, GpsPortKind::Gpsd, 0, "", "", 0},
      {"gpsd:", false, GpsPortKind::Gpsd, 0, "", "", 0},
  };
  for (const Case& c : cases) {
    const auto s = ParseGpsPort(c.text);
    ASSERT_EQ(s.has_value(), c.valid) << c.text;
    // Invalid texts give no value, so only has_value is compared for them.
    if (!s) continue;
    EXPECT_EQ(s->kind, c.kind) << c.text;
    EXPECT_EQ(s->number, c.number) << c.text;
    EXPECT_EQ(s->device, c.device) << c.text;
    EXPECT_EQ(s->host, c.host) << c.text;
    EXPECT_EQ(s->port, c.port) << c.text;
  }
  // Normalising trims the text, and a blank text becomes the default "3".
  EXPECT_EQ(NormaliseGpsPortText("  "), "3");
  EXPECT_EQ(NormaliseGpsPortText(" gpsd "), "gpsd");
}

// Families are ordered USB, then ACM, then rfcomm, then ttyS. Within a family the order is
// numeric, so USB1 comes before USB10 and S2 before S10.
TEST(GpsPortSettingTest, PortOrder) {
  EXPECT_EQ(OrderSerialPorts({"/dev/ttyS10", "/dev/ttyS2", "/dev/ttyACM0", "/dev/rfcomm0",
                              "/dev/ttyUSB10", "/dev/ttyUSB1", "/dev/ttyS0"}),
            std::vector<std::string>({"/dev/ttyUSB1", "/dev/ttyUSB10", "/dev/ttyACM0",
                                      "/dev/rfcomm0", "/dev/ttyS0", "/dev/ttyS2", "/dev/ttyS10"}));
}

// The expected rules: with the mode off or while busy, nothing happens and no search runs. In
// plain mode the chart is shown once the plane is more than the recentre distance from the centre
// (5.2 > 5), or when it leaves the chart. In diagram mode an airport under 2.0 NM away starts one
// search, and a found chart other than the current one is forced. If the search finds the chart
// already shown, nothing happens.
TEST(ChartFollowTest, Decisions) {
  // Chart centre at SUS-like 38.66, -90.65; one minute of latitude is about 1 NM.
  const double lat = 38.66;
  const double lon = -90.65;
  struct Case {
    const char* what;
    bool centreOnPlane, busy, diagram;
    double recentre, nearest, dLatMinutes;
    const char* found;
    bool inside;
    ChartFollowAction action;
    int searches;
  };
  const Case cases[] = {
      {"mode off", false, false, false, 5, 100, 10, "", true, ChartFollowAction::None, 0},
      {"busy", true, true, false, 5, 100, 10, "", true, ChartFollowAction::None, 0},
      {"near the centre", true, false, false, 5, 100, 4.9, "", true, ChartFollowAction::None, 0},
      {"far from the centre", true, false, false, 5, 100, 5.2, "", true, ChartFollowAction::Show,
       0},
      {"left the chart", true, false, false, 5, 100, 1, "", false, ChartFollowAction::Show, 0},
      {"diagram found", true, false, true, 5, 1.9, 1, "SUS AD1", true,
       ChartFollowAction::ShowForced, 1},
      {"diagram on show", true, false, true, 5, 1.9, 9, "St Louis North", true,
       ChartFollowAction::None, 1},
      {"airport too far", true, false, true, 5, 2.0, 1, "SUS AD1", true, ChartFollowAction::None,
       0},
      {"zoomed in", true, false, true, 1.0, 1.0, 1.1, "SUS AD1", true, ChartFollowAction::Show, 0},
      {"diagram mode off", true, false, false, 5, 1.0, 1, "SUS AD1", true, ChartFollowAction::None,
       0},
  };
  for (const Case& c : cases) {
    ChartFollowInputs in;
    in.centreOnPlane = c.centreOnPlane;
    in.busy = c.busy;
    in.airportDiagramMode = c.diagram;
    in.recentreDistanceNM = c.recentre;
    in.nearestAirportNM = c.nearest;
    in.centreLat = lat;
    in.centreLon = lon;
    // One minute of latitude is 1/60 degree, so dLatMinutes is roughly the distance from the chart
    // centre in NM.
    in.lat = lat + c.dLatMinutes / 60.0;
    in.lon = lon;
    in.currentChartName = "St Louis North";
    int searches = 0;
    ChartFollowQueries queries;
    // The search is counted, so each case also checks whether the decision needed a chart lookup
    // at all.
    queries.chartForPosition = [&] {
      ++searches;
      return std::string(c.found);
    };
    queries.insideCurrentChart = [&] { return c.inside; };
    EXPECT_EQ(DecideChartFollowing(in, queries), c.action) << c.what;
    EXPECT_EQ(searches, c.searches) << c.what;
  }
}

}  // namespace
}  // namespace kestro

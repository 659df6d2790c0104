// The simulator's step: position, climb and time of a simulated fix.
#include "gps/simulator.h"

#include <gtest/gtest.h>

#include "gps/simulator_debugger.h"

namespace kestro {
namespace {

constexpr DateTime kSecond = 1.0 / 86400.0;
const DateTime kNoon = EncodeDateTime({2024, 3, 1, 12, 0, 0});

class SimulatorTest : public ::testing::Test {
 protected:
  // Each test starts the fix at the simulator's start point, so the distance moved is measured
  // from a known position.
  void SetUp() override {
    fix_.GPSLat = kSimulatorStartLat;
    fix_.GPSLon = kSimulatorStartLon;
  }
  FixState fix_;
  SimulatorState simulator_;
};

TEST_F(SimulatorTest, OneSecondAt120KnotsMoves61656MillimetresOnClarke1866) {
  const GeoPoint before{fix_.GPSLat, fix_.GPSLon};
  // The control values are speed in knots, heading, altitude spin in hundreds of feet and VSI
  // spin, with a 1000 ms timer interval. Spin 40 therefore gives 4000 ft, and the geodesic inverse
  // measures the one-second move and its azimuth.
  SimulatorStep(fix_, simulator_, {120, 90, 40, 0}, kNoon, 0, 1000);
  InverseProblem moved{before.lat, before.lon, fix_.GPSLat, fix_.GPSLon};
  moved.ellipsoid = Clarke1866;
  ASSERT_EQ(GeodesicInverse(moved), GeodesicSolved);
  EXPECT_NEAR(moved.distanceMetre, 61.656, 1e-6);
  EXPECT_NEAR(moved.forwardAzimuth, 90, 1e-6);
  EXPECT_DOUBLE_EQ(fix_.GPSCOG, 90);
  EXPECT_DOUBLE_EQ(fix_.GPSSOG, 120);
  EXPECT_DOUBLE_EQ(fix_.GPSAlt, 4000);
}

TEST_F(SimulatorTest, TheFixTimeIsUtcShiftedByTheOptionsHours) {
  // A shift of -5 hours sets the fix time to noon minus 5/24 of a day.
  SimulatorStep(fix_, simulator_, {}, kNoon, -5, 1000);
  EXPECT_NEAR(fix_.GPSTime, kNoon - 5 / 24.0, 1e-9);
}

TEST_F(SimulatorTest, FiveHundredFeetAMinuteForAMinuteOfTicksClimbsFiveHundredFeet) {
  int spin = 40;
  for (int tick = 1; tick <= 60; ++tick) {
    // The returned spin value is fed into the next call, as the form's altitude spin would be.
    // Sixty one-second ticks at 500 ft/min climb 500 ft, taking 4000 to 4500 and the spin to 45.
    spin = SimulatorStep(fix_, simulator_, {100, 90, spin, 5}, kNoon + tick * kSecond, 0, 1000);
    EXPECT_DOUBLE_EQ(fix_.GPSVSI, 500);
  }
  // The first step counts one timer interval, not the time since the clock's zero.
  EXPECT_DOUBLE_EQ(fix_.GPSAlt, 4500);
  EXPECT_EQ(spin, 45);
}

TEST_F(SimulatorTest, APauseClimbsOneIntervalAndTheAltitudeStaysWithinTheSpinEdit) {
  const struct {
    int altitude;
    int vsi;
    double pauseSeconds;
    double expectedFeet;
  } cases[] = {
      {40, 20, 3600, 4000 + 2000 / 60.0},  // an hour's pause counts as one second
      {40, 20, 3, 4000 + 3 * 2000 / 60.0},
      {249, 20, 5, 25000},
      {1, -20, 5, 0},
  };
  for (const auto& c : cases) {
    fix_.GPSAlt = c.altitude * 100;
    // The simulator's last time and altitude are reset to noon and the case's altitude, so the
    // pause is measured from noon.
    simulator_ = {kNoon, fix_.GPSAlt};
    const int spin = SimulatorStep(fix_, simulator_, {0, 90, c.altitude, c.vsi},
                                   kNoon + c.pauseSeconds * kSecond, 0, 1000);
    EXPECT_NEAR(fix_.GPSAlt, c.expectedFeet, 0.5) << c.pauseSeconds;
    EXPECT_GE(spin, kSimulatorLowestAltitude);
    EXPECT_LE(spin, kSimulatorHighestAltitude);
  }
}

TEST(SimulatorHeadingTest, HeadingStepsAcrossNorth) {
  // Headings stay within 1 to 360: 361 wraps to 1 and 0 to 360.
  EXPECT_EQ(WrapSimulatorHeading(361), 1);
  EXPECT_EQ(WrapSimulatorHeading(0), 360);
  EXPECT_EQ(WrapSimulatorHeading(360), 360);
  EXPECT_EQ(WrapSimulatorHeading(1), 1);
}

TEST(SimulatorDebuggerTest, ATracerPidOtherThanZeroIsADebugger) {
  // Only a TracerPid line with a value other than 0 counts. A missing line counts as no tracer.
  EXPECT_TRUE(HasTracer("Name:\tkestro\nTracerPid:\t4242\nUid:\t1000\n"));
  EXPECT_FALSE(HasTracer("Name:\tkestro\nTracerPid:\t0\n"));
  EXPECT_FALSE(HasTracer("Name:\tkestro\n"));
}

}  // namespace
}  // namespace kestro

// The simulator window's controls, offscreen: start and stop, the heading wrap, the tick.
#include "gps/ui/sim_nav_form.h"

#include <gtest/gtest.h>

#include <QTest>

namespace kestro {
namespace {

// One second as a fraction of a day.
constexpr DateTime kSecond = 1.0 / 86400.0;

class SimNavFormTest : public ::testing::Test {
 protected:
  // The hooks stand in for the form's surroundings. They report the port state, count processed
  // fixes, starts and stops, fix the shift at +2 hours and give a UTC clock the test advances by
  // hand.
  SimNavFormTest() {
    timer_.setInterval(1000);
    hooks_.portOpen = [this] { return portOpen_; };
    hooks_.processFix = [this] { ++fixes_; };
    hooks_.shiftHours = [] { return 2; };
    hooks_.started = [this] { ++starts_; };
    hooks_.stopped = [this] { ++stops_; };
    hooks_.utcClock = [this] { return clock_; };
  }

  SharedState state_;
  QTimer timer_;
  SimNavHooks hooks_;
  bool portOpen_ = false;
  int fixes_ = 0;
  int starts_ = 0;
  int stops_ = 0;
  DateTime clock_ = EncodeDateTime({2024, 3, 1, 12, 0, 0});
};

TEST_F(SimNavFormTest, ControlsStartWithTheirRangesAndValues) {
  TSimNavForm form(state_, timer_, hooks_);
  EXPECT_EQ(form.windowTitle(), "SimNavForm");
  // Each spin's range, starting value and arrow step as the form builds them.
  const struct {
    QSpinBox* spin;
    int lowest, highest, value, step;
  } spins[] = {{form.SpeedSpin, 0, 1000, 0, 5},
               {form.HeadingSpin, 0, 362, 180, 1},
               {form.AltSpin, 0, 250, 40, 1},
               {form.VSISpin, -20, 20, 0, 1}};
  for (const auto& s : spins) {
    EXPECT_EQ(s.spin->minimum(), s.lowest) << s.spin->objectName().toStdString();
    EXPECT_EQ(s.spin->maximum(), s.highest);
    EXPECT_EQ(s.spin->value(), s.value);
    EXPECT_EQ(s.spin->singleStep(), s.step);
  }
  EXPECT_EQ(form.StartSimButton->text(), "Start");
}

TEST_F(SimNavFormTest, HeadingArrowsStepAcrossNorth) {
  TSimNavForm form(state_, timer_, hooks_);
  // From 360 the up arrow lands on 1, and from 1 the down arrow lands back on 360.
  form.HeadingSpin->setValue(360);
  form.HeadingSpin->stepUp();
  EXPECT_EQ(form.HeadingSpin->value(), 1);
  form.HeadingSpin->stepDown();
  EXPECT_EQ(form.HeadingSpin->value(), 360);
}

TEST_F(SimNavFormTest, StartFliesFromTheStartPositionAndStopKeepsThePosition) {
  TSimNavForm form(state_, timer_, hooks_);
  form.SpeedSpin->setValue(120);
  form.HeadingSpin->setValue(90);
  form.VSISpin->setValue(5);
  // Starting sets the timer going, relabels the button "Stop", calls the started hook once and
  // moves the fix to the start point 38.6, -90.7.
  QTest::mouseClick(form.StartSimButton, Qt::LeftButton);
  EXPECT_TRUE(timer_.isActive());
  EXPECT_EQ(form.StartSimButton->text(), "Stop");
  EXPECT_EQ(starts_, 1);
  EXPECT_DOUBLE_EQ(state_.fix.GPSLat, 38.6);
  EXPECT_DOUBLE_EQ(state_.fix.GPSLon, -90.7);

  // Each tick advances the clock one second and processes one fix. Heading 90 moves the fix east,
  // and VSI 5 climbs 500 ft in the minute (4000 to 4500), which the altitude spin then shows as
  // 45.
  for (int tick = 0; tick < 60; ++tick) {
    clock_ += kSecond;
    form.GPSSimTimerTimer();
  }
  EXPECT_EQ(fixes_, 60);
  EXPECT_GT(state_.fix.GPSLon, -90.7);
  EXPECT_DOUBLE_EQ(state_.fix.GPSAlt, 4500);
  EXPECT_EQ(form.AltSpin->value(), 45);
  // The fix time is the UTC clock plus the 2 hours from the shift hook.
  EXPECT_NEAR(state_.fix.GPSTime, clock_ + 2 / 24.0, 1e-9);

  const double lon = state_.fix.GPSLon;
  // Stopping halts the timer and calls the stopped hook, but leaves the fix where the flight
  // ended.
  QTest::mouseClick(form.StartSimButton, Qt::LeftButton);
  EXPECT_FALSE(timer_.isActive());
  EXPECT_EQ(form.StartSimButton->text(), "Start");
  EXPECT_EQ(stops_, 1);
  EXPECT_DOUBLE_EQ(state_.fix.GPSLon, lon);
}

TEST_F(SimNavFormTest, OpeningTheGpsSwitchesTheSimulatorOffAtItsNextTick) {
  TSimNavForm form(state_, timer_, hooks_);
  // Starts through the slot directly instead of a mouse click.
  form.StartSimButtonClick();
  portOpen_ = true;
  const double lat = state_.fix.GPSLat;
  // With the port open, the tick stops the simulator before stepping, so no fix is processed and
  // the position does not move.
  form.GPSSimTimerTimer();
  EXPECT_FALSE(timer_.isActive());
  EXPECT_EQ(form.StartSimButton->text(), "Start");
  EXPECT_EQ(fixes_, 0);
  EXPECT_DOUBLE_EQ(state_.fix.GPSLat, lat);
}

}  // namespace
}  // namespace kestro

// The main window's part of the track and flight logs: the track step with the simulator as the
// source of fixes, the flight-log question when the window closes.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ui/main_window.h"
#include "app/ui/options_window.h"
#include "app/ui/window_fixture.h"
#include "common/text_file.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

using MainWindowFlightLogTest = testing::WindowTest;

TEST_F(MainWindowFlightLogTest, SimulatedFixesAreLoggedAndClosingSavesTheFlight) {
  WriteSettings("PilotInitials=JD\r\nACType=C172\r\nACTail=N123AB\r\nLogGPS=1\r\n",
                temp_.DataFolder());
  TOptions options(main_, settings_);
  FixState& fix = main_.state().fix;
  fix.GPSTime = EncodeDateTime({2006, 7, 15, 14, 3, 27});
  fix.GPSLat = 38.6;
  fix.GPSLon = -90.7;

  main_.TrackStep(false, fix.GPSTime);  // neither the port nor the simulator supplies fixes
  EXPECT_TRUE(main_.state().GPSLogLines.empty());
  main_.GPSSimTimer->start();
  main_.TrackStep(false, fix.GPSTime);
  ASSERT_EQ(main_.state().GPSLogLines.size(), 1u);
  EXPECT_TRUE(fs::exists(temp_ / "GPSLOG.TXT"));

  messages_.messages.clear();
  main_.close();
  EXPECT_FALSE(main_.GPSSimTimer->isActive());
  EXPECT_EQ(messages_.texts("question").size(), 1u);
  EXPECT_TRUE(fs::exists(temp_ / "LOG - JD 060715 C172 N123AB AIR- NL0 TT0.00.TXT"));
  EXPECT_FALSE(fs::exists(temp_ / "GPSLOG.TXT"));
  EXPECT_TRUE(main_.state().GPSLogLines.empty());
}

}  // namespace
}  // namespace kestro

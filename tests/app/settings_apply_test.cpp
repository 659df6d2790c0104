/*
 * Tests ApplySettings, which takes the settings window's texts, adds a trailing slash to the data
 * folder and loads the airport indexes, KSFBO.CSV and GPSLOG.TXT from it into SharedState.
 * Problems are reported through the recording message sink. The fixture gives each test a fresh
 * temporary folder, an empty state and texts that are all in range, so each test changes only what
 * it checks. Further tests cover the option ranges, the route-range warning, folder normalising
 * and the web service address.
 */
#include "app/settings_apply.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "gps/track_log.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

class ApplySettingsTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& contents) { temp_.Write(name, contents); }

  // Every value here is in range, so a test that spoils one field sees only that field fall back.
  OptionsTexts Texts() const {
    OptionsTexts t;
    t.DataPath = folder_.string();
    t.Speed = "115";
    t.GPH = "10";
    t.FOB = "50";
    t.StopCost = "20";
    t.RouteRange = "30";
    t.GPSComPort = "3";
    t.GPSBaudRate = "4800";
    return t;
  }

  testing::TempFolder temp_;
  // This must stay declared after temp_, since it reads the folder's path while the fixture is
  // built.
  fs::path folder_ = temp_.path();
  SharedState state_;
  testing::RecordingMessages messages_;
};

TEST_F(ApplySettingsTest, LoadsIndexesFboFileAndLogFromTheFolder) {
  Write("NfdcFacilities.NameIndex.txt", "SUS=100\r\nSTL=200\r\n");
  Write("NfdcFacilities.LonIndex.txt", "-90.1=200\r\n-90.6=100\r\n");
  // The lower-case name checks that the runway index is found regardless of the name's case.
  Write("nfdcrunways.idindex.txt", "1234.*A=0\n");  // found without regard to case
  // Holds a comment line, a blank line and SUS before ALN; after loading, only two lines remain,
  // with ALN first.
  Write("KSFBO.CSV",
        "// prices\r\nSUS,B,,,FS,$5.00,,,01/02/2026\r\n\r\nALN,A,,,FS,$4.00,,,01/02/2026\r\n");
  Write("GPSLOG.TXT", "a\r\nb\r\n");

  // The returned text is the folder as shown, with one trailing slash added.
  const std::string shown = ApplySettings(state_, Texts(), &messages_);

  EXPECT_EQ(shown, folder_.string() + "/");
  EXPECT_EQ(state_.airports.DataFolder, shown);
  EXPECT_EQ(state_.airports.NameIndex.lines(), (std::vector<std::string>{"SUS=100", "STL=200"}));
  EXPECT_EQ(state_.airports.LonIndex.size(), 2u);
  EXPECT_EQ(state_.airports.RunwayIndex, std::vector<std::string>{"1234.*A=0"});
  // Comments and blank lines are dropped and the rest sorted.
  ASSERT_EQ(state_.fbos.FBOLines.size(), 2u);
  EXPECT_EQ(state_.fbos.FBOLines[0].substr(0, 3), "ALN");
  EXPECT_EQ(state_.GPSLogLines.size(), 2u);
  EXPECT_TRUE(messages_.messages.empty());
}

// Stopping the GPS applies the settings again. While the track file cannot be written, the track
// in memory is the flight's only copy and stays.
TEST_F(ApplySettingsTest, ATrackThatCouldNotBeWrittenStaysInMemory) {
  // The file holds one line and memory holds three; while TrackWriteFailing is set, the reload
  // keeps memory, and once it is cleared, the file's single line replaces the three.
  Write("GPSLOG.TXT", "a\r\n");
  state_.GPSLogLines = {"a", "b", "c"};
  state_.TrackWriteFailing = true;
  (void)ApplySettings(state_, Texts(), &messages_);
  EXPECT_EQ(state_.GPSLogLines, (std::vector<std::string>{"a", "b", "c"}));
  state_.TrackWriteFailing = false;
  (void)ApplySettings(state_, Texts(), &messages_);
  EXPECT_EQ(state_.GPSLogLines, std::vector<std::string>{"a"});
}

// A track file that exists but cannot be read holds a track that is not in memory: it is
// reported, and no track line replaces it.
TEST_F(ApplySettingsTest, AnUnreadableTrackFileIsNeverReplaced) {
  // A directory with the track file's name exists but cannot be read as a file.
  std::filesystem::create_directory(folder_ / "GPSLOG.TXT");  // exists, but cannot be read
  state_.GPSLogLines = {"a"};
  (void)ApplySettings(state_, Texts(), &messages_);
  ASSERT_EQ(messages_.texts("error").size(), 1u);
  EXPECT_NE(messages_.texts("error")[0].find("GPSLOG.TXT"), std::string::npos);
  EXPECT_EQ(state_.GPSLogLines, std::vector<std::string>{"a"});
  // The step still appends in memory but reports a write error, and the directory is left in
  // place.
  const TrackStepResult step = TrackStep(state_, "SUS", {true, true, 45000.0});
  EXPECT_TRUE(step.appended);
  EXPECT_FALSE(step.writeError.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "GPSLOG.TXT"));
}

// A missing folder gives one warning, yet the path is still shown with its slash, the old name
// index is kept and no FBO lines are loaded.
TEST_F(ApplySettingsTest, MissingFolderWarnsAndGoesOnKeepingTheIndexes) {
  state_.airports.NameIndex = std::vector<std::string>{"OLD=1"};
  OptionsTexts t = Texts();
  t.DataPath = (folder_ / "nowhere").string();
  const std::string shown = ApplySettings(state_, t, &messages_);
  EXPECT_EQ(shown, t.DataPath + "/");
  EXPECT_EQ(messages_.texts("warning"), std::vector<std::string>{"Data Path does not exist."});
  EXPECT_EQ(state_.airports.NameIndex.lines(), std::vector<std::string>{"OLD=1"});
  EXPECT_TRUE(state_.fbos.FBOLines.empty());
}

// The temporary folder starts empty, so this checks that the price file is written with zero
// bytes.
TEST_F(ApplySettingsTest, MissingFboFileIsCreatedEmpty) {
  ApplySettings(state_, Texts(), &messages_);
  EXPECT_TRUE(fs::exists(folder_ / "KSFBO.CSV"));
  EXPECT_EQ(fs::file_size(folder_ / "KSFBO.CSV"), 0u);
}

// Each bad value falls back on its own: "fast" and "" give 0, "20.5" is not a whole number and
// gives 15, and "x" gives 4800. "10.5" and "0" are in range and are kept.
TEST_F(ApplySettingsTest, NumbersFallBackEachToItsOwnDefault) {
  OptionsTexts t = Texts();
  t.Speed = "fast";
  t.GPH = "10.5";
  t.FOB = "";
  t.StopCost = "0";
  t.RouteRange = "20.5";
  t.GPSComPort = "/dev/ttyUSB0";
  t.GPSBaudRate = "x";
  ApplySettings(state_, t, &messages_);
  const AppliedSettings& s = state_.settings;
  EXPECT_EQ(s.CruiseSpeed, 0);
  EXPECT_EQ(s.FuelBurnGPH, 10.5);
  EXPECT_EQ(s.FuelCapacity, 0);
  EXPECT_EQ(s.StopCostDollars, 0);
  EXPECT_EQ(s.RouteSearchRange, 15);
  EXPECT_EQ(s.GPSComPort, "/dev/ttyUSB0");  // a device name is kept as it stands
  EXPECT_EQ(s.GPSBaud, 4800);
}

// The fourth argument decides where files are loaded from, while the returned path still comes
// from the texts.
TEST_F(ApplySettingsTest, DataOverrideReplacesThePathForThisRunOnly) {
  Write("NfdcFacilities.NameIndex.txt", "SUS=100\r\n");
  OptionsTexts t = Texts();
  t.DataPath = "/somewhere/else";
  const std::string shown = ApplySettings(state_, t, &messages_, folder_.string() + "/");
  EXPECT_EQ(shown, "/somewhere/else/");
  EXPECT_EQ(state_.airports.DataFolder, folder_.string() + "/");
  EXPECT_TRUE(messages_.messages.empty());
}

// Without a word FROM and TO would simply stay empty.
TEST_F(ApplySettingsTest, FolderWithoutAnAirportIndexSaysNoAirportCanBeFound) {
  // The empty folder has no airport index, so exactly one warning names the folder and points to
  // "Path to data".
  ApplySettings(state_, Texts(), &messages_);
  ASSERT_EQ(messages_.texts("warning").size(), 1u);
  const std::string warning = messages_.texts("warning")[0];
  EXPECT_NE(warning.find(folder_.string() + "/ holds no airport index"), std::string::npos)
      << warning;
  EXPECT_NE(warning.find("Path to data"), std::string::npos) << warning;
}

// Surrounding spaces are accepted (" 1 "). Values are refused for being out of range ("0" and
// "1000" for speed), for being non-numeric, or for being fractional where a whole number is needed
// ("20.5" for route range). Stop cost takes 0.
TEST(OptionRanges, TakeNumbersOfTheRangeOnly) {
  const struct {
    const OptionRange& range;
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {kSpeedRange, "115", 115.0},
      {kSpeedRange, " 1 ", 1.0},
      {kSpeedRange, "0", std::nullopt},
      {kSpeedRange, "-120", std::nullopt},
      {kSpeedRange, "1000", std::nullopt},
      {kSpeedRange, "abc", std::nullopt},
      {kFuelBurnRange, "9.5", 9.5},
      {kFuelBurnRange, "0.5", std::nullopt},
      {kStopCostRange, "0", 0.0},
      {kStopCostRange, "-1", std::nullopt},
      {kRouteRangeRange, "99", 99.0},
      {kRouteRangeRange, "100", std::nullopt},
      {kRouteRangeRange, "20.5", std::nullopt},
  };
  for (const auto& c : cases) {
    // The streamed key and text name the failing case.
    EXPECT_EQ(ParseInRange(c.text, c.range), c.value) << c.range.key << " " << c.text;
  }
  EXPECT_EQ(DescribeRange(kSpeedRange), "a number from 1 to 999 (knots)");
  EXPECT_EQ(DescribeRange(kRouteRangeRange), "a whole number from 1 to 99 (nautical miles)");
}

TEST(OptionRanges, RouteRangeOfAHundredOrMoreIsNamedAsTooLarge) {
  // Only 100 and above is named as a problem; a negative value gives no message.
  EXPECT_EQ(RouteRangeProblem(99), std::nullopt);
  EXPECT_EQ(RouteRangeProblem(-5), std::nullopt);  // the box grows from nothing
  ASSERT_TRUE(RouteRangeProblem(100));
  EXPECT_EQ(RouteRangeProblem(100)->rfind("The Route Search Range of 100 NM is too large", 0), 0u);
}

TEST(NormaliseDataFolder, AddsOneTrailingSlashAndKeepsCase) {
  EXPECT_EQ(NormaliseDataFolder("/home/Pilot/Charts"), "/home/Pilot/Charts/");
  EXPECT_EQ(NormaliseDataFolder("/home/Pilot/Charts/"), "/home/Pilot/Charts/");
  // An empty folder becomes the root "/".
  EXPECT_EQ(NormaliseDataFolder(""), "/");
}

TEST_F(ApplySettingsTest, TheWebServiceAddressIsKeptOrLeftToItsDefaultWhenBlank) {
  OptionsTexts t = Texts();
  // Surrounding spaces are trimmed, and a blank address falls back to the default.
  t.AirNavAddress = " http://127.0.0.1:8080 ";
  ApplySettings(state_, t, &messages_);
  EXPECT_EQ(state_.settings.AirNavAddress, "http://127.0.0.1:8080");
  t.AirNavAddress = "  ";
  ApplySettings(state_, t, &messages_);
  EXPECT_EQ(state_.settings.AirNavAddress, "https://www.airnav.com");
}

}  // namespace
}  // namespace kestro

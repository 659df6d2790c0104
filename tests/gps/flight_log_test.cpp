// The flight log: the summary that names it, and the question and save at a GPS stop.
#include "gps/flight_log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings_apply.h"
#include "common/text_file.h"
#include "geo/geodesy.h"
#include "gps/track_file.h"
#include "support/recording_messages.h"
#include "support/sample_airport_files.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

constexpr DateTime kSecond = 1.0 / 86400.0;
const DateTime kTakeOffDay = EncodeDateTime({2006, 7, 15, 14, 3, 27});
// Two airports of the sample data, 27 NM apart: Ames and Des Moines.
constexpr GeoPoint kAmes{41.992, -93.6218};
constexpr GeoPoint kDesMoines{41.534, -93.6631};

TrackFix Fix(DateTime time, GeoPoint at, double speed) {
  return {time, at.lat, at.lon, 1000, 180, speed};
}

// Ground speeds 10, 10, then 60 lines at 90 knots on the way, then 20, 20 at the destination, a
// line every spacing seconds.
std::vector<std::string> ExampleTrack(double spacingSeconds, bool airportLineFirst) {
  std::vector<std::string> lines;
  if (airportLineFirst) lines.push_back("// AMW");
  DateTime t = kTakeOffDay;
  auto add = [&](GeoPoint at, double speed) {
    lines.push_back(FormatTrackLine(Fix(t, at, speed)));
    t += spacingSeconds * kSecond;
  };
  add(kAmes, 10);
  add(kAmes, 10);
  for (int i = 0; i < 60; ++i) {
    const double f = i / 59.0;
    add({kAmes.lat + f * (kDesMoines.lat - kAmes.lat),
         kAmes.lon + f * (kDesMoines.lon - kAmes.lon)},
        90);
  }
  add(kDesMoines, 20);
  add(kDesMoines, 20);
  return lines;
}

class FlightLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CopySampleAirportFiles(folder_.path());
    OptionsTexts texts = DefaultOptionsTexts();
    texts.DataPath = folder_.DataFolder();
    ApplySettings(state_, texts, nullptr);
  }

  // The track as the track step leaves it: in memory and in GPSLOG.TXT.
  void Track(const std::vector<std::string>& lines) {
    state_.GPSLogLines = lines;
    folder_.Write("GPSLOG.TXT", JoinLinesCrLf(lines));
  }

  [[nodiscard]] std::string NameOf(const std::vector<std::string>& lines) {
    const FlightSummary summary =
        SummariseFlight(lines, NearestAirportFinder(state_), kTakeOffDay, state_.logTimes);
    return FlightLogFileName(summary, owner_);
  }

  testing::TempFolder folder_;
  SharedState state_;
  testing::RecordingMessages messages_;
  FlightLogOwner owner_{"JD", "C172", "N123AB"};
};

TEST_F(FlightLogTest, ExampleFlightIsNamedByItsLandingsAndTime) {
  const struct {
    double spacing;
    bool airportLineFirst;
    const char* name;
  } cases[] = {
      {60, true, "LOG - JD 060715 C172 N123AB AMW-DSM- NL2 TT1.05.TXT"},
      {60, false, "LOG - JD 060715 C172 N123AB AIR-AMW-DSM- NL2 TT1.05.TXT"},
      // Track lines lie a little more than a minute apart: still one segment.
      {61, true, "LOG - JD 060715 C172 N123AB AMW-DSM- NL2 TT1.07.TXT"},
      {61, false, "LOG - JD 060715 C172 N123AB AIR-AMW-DSM- NL2 TT1.07.TXT"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = ExampleTrack(c.spacing, c.airportLineFirst);
    EXPECT_EQ(NameOf(lines), c.name);
    lines.emplace_back("");  // a blank line carries no fix
    EXPECT_EQ(NameOf(lines), c.name);
  }
}

TEST_F(FlightLogTest, OnlyAGapOfMoreThanTwoMinutesEndsASegment) {
  const struct {
    double gapSeconds;
    double flownSeconds;
  } cases[] = {{120, 181}, {121, 61}, {1800, 61}};
  for (const auto& c : cases) {
    const std::vector<std::string> lines = {
        FormatTrackLine(Fix(kTakeOffDay, kAmes, 90)),
        FormatTrackLine(Fix(kTakeOffDay + 61 * kSecond, kAmes, 90)),
        FormatTrackLine(Fix(kTakeOffDay + (61 + c.gapSeconds) * kSecond, kAmes, 90)),
    };
    const FlightSummary summary = SummariseFlight(lines, {}, kTakeOffDay, state_.logTimes);
    EXPECT_NEAR(summary.totalTime / kSecond, c.flownSeconds, 1e-3) << c.gapSeconds;
  }
}

TEST_F(FlightLogTest, ALandingFarFromAnyAirportCountsOnce) {
  std::vector<std::string> lines;
  for (int i = 0; i < 5; ++i) {
    lines.push_back(FormatTrackLine(Fix(kTakeOffDay + i * 61 * kSecond, {0, 0}, i == 0 ? 90 : 0)));
  }
  const FlightSummary summary = SummariseFlight(
      lines, [](double, double) { return std::string(); }, kTakeOffDay, state_.logTimes);
  EXPECT_EQ(summary.landings, 1);
  EXPECT_EQ(summary.route, "AIR--");
}

TEST_F(FlightLogTest, ATrackWithoutFixLinesHasNoDateNoLandingsAndNoTime) {
  EXPECT_EQ(NameOf({"// AMW"}), "LOG - JD 991230 C172 N123AB  NL0 TT0.00.TXT");
}

TEST_F(FlightLogTest, YesSavesTheFlightLogEmptiesTheTrackAndDeletesGpsLog) {
  const std::vector<std::string> lines = ExampleTrack(60, true);
  Track(lines);
  state_.LastLoggedAirport = "DSM";
  EXPECT_EQ(SaveFlightLog(state_, messages_, owner_), FlightLogOffer::Saved);
  EXPECT_EQ(messages_.texts("question"),
            std::vector<std::string>{
                "Save GPS Log? Click `No` if you want to continue this flight later."});
  const fs::path log = folder_ / "LOG - JD 060715 C172 N123AB AMW-DSM- NL2 TT1.05.TXT";
  EXPECT_EQ(ReadWholeFile(log), JoinLinesCrLf(lines));
  EXPECT_TRUE(state_.GPSLogLines.empty());
  EXPECT_TRUE(state_.LastLoggedAirport.empty());  // the next track starts with its airport
  EXPECT_FALSE(fs::exists(folder_ / "GPSLOG.TXT"));
}

TEST_F(FlightLogTest, NoAndAnEmptyTrackLeaveEverythingAsItWas) {
  EXPECT_EQ(SaveFlightLog(state_, messages_, owner_), FlightLogOffer::NothingToSave);
  EXPECT_TRUE(messages_.messages.empty());  // an empty track asks nothing

  Track(ExampleTrack(60, true));
  messages_.answers = {false};
  EXPECT_EQ(SaveFlightLog(state_, messages_, owner_), FlightLogOffer::Declined);
  EXPECT_EQ(state_.GPSLogLines.size(), 65u);
  EXPECT_TRUE(fs::exists(folder_ / "GPSLOG.TXT"));
}

// Answers Yes after saving the track itself, as a save run while the question is open would.
class SavingMessages : public testing::RecordingMessages {
 public:
  SavingMessages(SharedState& state, const FlightLogOwner& owner) : state_(state), owner_(owner) {}
  bool ConfirmYesNo(const std::string& text) override {
    if (!state_.GPSLogLines.empty()) inner = SaveFlightLog(state_, nested, owner_);
    return RecordingMessages::ConfirmYesNo(text);
  }
  testing::RecordingMessages nested;
  FlightLogOffer inner = FlightLogOffer::Declined;

 private:
  SharedState& state_;
  const FlightLogOwner& owner_;
};

TEST_F(FlightLogTest, ASaveWhileTheQuestionIsOpenIsNotSavedTwice) {
  Track(ExampleTrack(60, true));
  SavingMessages messages(state_, owner_);
  EXPECT_EQ(SaveFlightLog(state_, messages, owner_), FlightLogOffer::NothingToSave);
  EXPECT_EQ(messages.inner, FlightLogOffer::Saved);
  EXPECT_TRUE(messages.texts("error").empty());
  int flightLogs = 0;
  for (const auto& entry : fs::directory_iterator(folder_.path())) {
    flightLogs += entry.path().filename().string().rfind("LOG - ", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(flightLogs, 1);
}

TEST_F(FlightLogTest, ANameTheFileSystemRefusesIsReportedAndTheTrackKept) {
  const std::vector<std::string> lines = ExampleTrack(60, true);
  Track(lines);
  // The second flight of the same name must not replace the first one's log either.
  folder_.Write("LOG - JD 060715 C172 N123AB AMW-DSM- NL2 TT1.05.TXT", "first flight\r\n");
  const struct {
    FlightLogOwner owner;
    const char* reason;
  } cases[] = {{{"JD", "C/172", "N123AB"}, "cannot contain \"/\""},
               {{"JD", "C172", "N123AB"}, "already exists"}};
  for (const auto& c : cases) {
    messages_.messages.clear();
    EXPECT_EQ(SaveFlightLog(state_, messages_, c.owner), FlightLogOffer::Failed);
    ASSERT_EQ(messages_.texts("error").size(), 1u);
    EXPECT_NE(messages_.texts("error")[0].find(c.reason), std::string::npos)
        << messages_.texts("error")[0];
    EXPECT_EQ(state_.GPSLogLines, lines);
    EXPECT_EQ(ReadWholeFile(folder_ / "GPSLOG.TXT"), JoinLinesCrLf(lines));
  }
  EXPECT_EQ(ReadWholeFile(folder_ / "LOG - JD 060715 C172 N123AB AMW-DSM- NL2 TT1.05.TXT"),
            "first flight\r\n");
  EXPECT_FALSE(fs::exists(folder_ / "LOG - JD 060715 C"));
}

}  // namespace
}  // namespace kestro

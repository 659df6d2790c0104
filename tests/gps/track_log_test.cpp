// The track step: one line per interval while a receiver or the simulator supplies fixes, written
// through to GPSLOG.TXT.
#include "gps/track_log.h"

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

constexpr DateTime kSecond = 1.0 / 86400.0;

class TrackLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.airports.DataFolder = folder_.DataFolder();
    state_.fix.GPSTime = start_;
    state_.fix.GPSLat = 41.992;
    state_.fix.GPSLon = -93.6218;
    state_.fix.GPSAlt = 950;
    state_.fix.GPSCOG = 180;
    state_.fix.GPSSOG = 90;
  }

  // One fix at start_ + seconds on the computer clock.
  TrackStepResult StepAt(double seconds, const std::string& airport = "AMW", bool running = true) {
    return TrackStep(state_, airport, {true, running, start_ + seconds * kSecond});
  }

  [[nodiscard]] std::vector<std::string> FileLines() const {
    return ReadTextLines(folder_ / "GPSLOG.TXT").value_or(std::vector<std::string>{});
  }

  testing::TempFolder folder_;
  SharedState state_;
  DateTime start_ = EncodeDateTime({2006, 7, 15, 14, 3, 27});
};

TEST_F(TrackLogTest, OneLinePerMinuteWithTheAirportWhenItChanges) {
  EXPECT_TRUE(StepAt(0).appended);
  EXPECT_FALSE(StepAt(50).appended);  // 50 s after the first line
  EXPECT_TRUE(StepAt(61).appended);
  EXPECT_TRUE(StepAt(122, "DSM").appended);
  const std::vector<std::string> expected = {
      "// AMW",
      "07/15/2006 14:03:27,41.9920,-93.6218,  950,180,90",
      "07/15/2006 14:03:27,41.9920,-93.6218,  950,180,90",
      "// DSM",
      "07/15/2006 14:03:27,41.9920,-93.6218,  950,180,90",
  };
  EXPECT_EQ(state_.GPSLogLines, expected);
  EXPECT_EQ(FileLines(), expected);
  EXPECT_EQ(ReadWholeFile(folder_ / "GPSLOG.TXT")->substr(0, 8), "// AMW\r\n");
}

TEST_F(TrackLogTest, NothingIsLoggedWithoutLoggingOrWithoutAFixSource) {
  EXPECT_FALSE(TrackStep(state_, "AMW", {false, true, start_}).appended);
  // After a stop the zero fix refreshes the displays with the port closed: no line, no file.
  state_.fix = FixState{};
  EXPECT_FALSE(StepAt(0, "AMW", false).appended);
  EXPECT_TRUE(state_.GPSLogLines.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "GPSLOG.TXT"));
}

TEST_F(TrackLogTest, AClockThatGoesBackLogsAtOnce) {
  ASSERT_TRUE(StepAt(3600).appended);
  // Summer time ends, or a replay of an earlier flight follows.
  EXPECT_TRUE(StepAt(0).appended);
  EXPECT_FALSE(StepAt(30).appended);
}

TEST_F(TrackLogTest, AReplayMeasuresTheIntervalOnTheFixTime) {
  testing::RecordingMessages messages;
  state_.fix.replaying = true;
  const DateTime computerClock = EncodeDateTime({2024, 3, 1, 12, 0, 0});
  RunTrackStep(state_, true, true, computerClock, messages);
  state_.fix.GPSTime += 30 * kSecond;
  RunTrackStep(state_, true, true, computerClock, messages);
  state_.fix.GPSTime += 31 * kSecond;
  RunTrackStep(state_, true, true, computerClock, messages);
  EXPECT_EQ(state_.GPSLogLines.size(), 2u);  // no nearest airport found: no airport line
  EXPECT_EQ(state_.GPSLogLines[1].substr(0, 19), "07/15/2006 14:04:28");
  EXPECT_TRUE(messages.messages.empty());
  // A fix whose sentence held no readable date has no time to log by: it writes no line, where it
  // would otherwise look like a clock gone back and log at every fix.
  state_.fix.GPSTime = -1;
  RunTrackStep(state_, true, true, computerClock, messages);
  RunTrackStep(state_, true, true, computerClock, messages);
  EXPECT_EQ(state_.GPSLogLines.size(), 2u);
}

TEST_F(TrackLogTest, AFileThatCannotBeWrittenIsReportedOnceAndTheTrackKept) {
  state_.airports.DataFolder = folder_.DataFolder() + "missing/";
  testing::RecordingMessages messages;
  for (int minute = 0; minute < 3; ++minute) {
    RunTrackStep(state_, true, true, start_ + minute * 61 * kSecond, messages);
  }
  EXPECT_EQ(state_.GPSLogLines.size(), 3u);
  ASSERT_EQ(messages.texts("error").size(), 1u);
  EXPECT_NE(messages.texts("error")[0].find("GPSLOG.TXT"), std::string::npos);
}

}  // namespace
}  // namespace kestro

// kestro-cli flightlog and gpx on a track between two sample airports.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "common/text_file.h"
#include "gps/track_file.h"
#include "support/cli_run.h"
#include "support/sample_airport_files.h"
#include "support/temp_folder.h"

namespace kestro::cli {
namespace {

namespace fs = std::filesystem;
using kestro::testing::CliRun;

// DateTime counts days, so one second is 1/86400 of a day.
constexpr DateTime kSecond = 1.0 / 86400.0;
const DateTime kStart = EncodeDateTime({2006, 7, 15, 14, 3, 27});

// Ames to Des Moines: on the ground at Ames, 60 lines at 90 knots, on the ground at Des Moines;
// a line every 61 seconds, with a half-hour break after the tenth line when asked.
std::vector<std::string> Flight(bool withBreak) {
  // The track opens with a header line naming the starting airport, so point i of the track is
  // lines[i + 1].
  std::vector<std::string> lines = {"// AMW"};
  DateTime t = kStart;
  // There are 64 points: two at 10 knots, sixty moving lines at 90 knots (i from 2 to 61), then
  // two at 20 knots.
  for (int i = 0; i < 64; ++i) {
    // f runs from 0 at i = 2 to 1 at i = 61 and is clamped outside that range, so the first two
    // points sit on Ames and the last three on Des Moines.
    const double f = std::clamp((i - 2) / 59.0, 0.0, 1.0);
    const double speed = i < 2 ? 10 : i >= 62 ? 20 : 90;
    // Altitude rises one foot per point (1000 to 1063). The GPX test later converts it to metres.
    lines.push_back(FormatTrackLine({t, 41.992 + f * (41.534 - 41.992),
                                     -93.6218 + f * (-93.6631 + 93.6218), 1000.0 + i, 180, speed}));
    // With a break, the gap after the tenth point (i == 9) is 1800 s instead of 61 s.
    t += ((withBreak && i == 9) ? 1800 : 61) * kSecond;
  }
  return lines;
}

// Each test gets a data folder holding the sample airport files and a separate folder holding a
// settings file. That file points DataPath at the data folder and supplies the initials, aircraft
// type, tail and a -5 hour ShiftTime used in the expected names and times.
class TrackCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CopySampleAirportFiles(data_.path());
    settings_.Write("Kestro.ini",
                    "[Options]\r\nDataPath=" + data_.DataFolder() +
                        "\r\nPilotInitials=JD\r\nACType=C172\r\nACTail=N123AB\r\nShiftTime=-5\r\n");
  }

  CliRun Run(std::vector<std::string> arguments) {
    // Puts the settings option after the command name and its first argument, so every call passes
    // at least two arguments.
    arguments.insert(arguments.begin() + 2, {"--settings", (settings_ / "Kestro.ini").string()});
    return kestro::testing::RunCliCommand(arguments);
  }

  testing::TempFolder data_;
  testing::TempFolder settings_;
};

TEST_F(TrackCommandsTest, FlightLogPrintsTheNameAndWritesNothing) {
  data_.Write("GPSLOG.TXT", JoinLinesCrLf(Flight(false)));
  // --initials AB overrides the JD from the settings, which is why the name carries AB.
  const CliRun run = Run({"flightlog", (data_ / "GPSLOG.TXT").string(), "--initials", "AB"});
  ASSERT_EQ(run.status, 0) << run.err;
  // 63 intervals of 61 s: 1.07 hours.
  EXPECT_EQ(run.out, "LOG - AB 060715 C172 N123AB AMW-DSM- NL2 TT1.07.TXT\n");
  // Without --write, the track stays in place and no log file appears.
  EXPECT_TRUE(fs::exists(data_ / "GPSLOG.TXT"));
  EXPECT_FALSE(fs::exists(data_ / "LOG - AB 060715 C172 N123AB AMW-DSM- NL2 TT1.07.TXT"));
}

TEST_F(TrackCommandsTest, WriteSavesTheLogAndDeletesOnlyTheDataFoldersTrack) {
  testing::TempFolder elsewhere;
  const std::string track = JoinLinesCrLf(Flight(true));
  elsewhere.Write("flight.txt", track);
  data_.Write("GPSLOG.TXT", track);
  // The half-hour break is no flight time: 62 intervals of 61 s.
  const std::string name = "LOG - JD 060715 C172 N123AB AMW-DSM- NL2 TT1.05.TXT";

  // The track lies outside the data folder: the log is still saved into the data folder, and the
  // source file is kept.
  const CliRun outside = Run({"flightlog", (elsewhere / "flight.txt").string(), "--write"});
  ASSERT_EQ(outside.status, 0) << outside.err;
  EXPECT_EQ(outside.out, name + "\n");
  EXPECT_EQ(ReadWholeFile(data_ / name), track);
  EXPECT_TRUE(fs::exists(elsewhere / "flight.txt"));
  // Removed so that the next run, which makes the same name, does not hit the already-exists
  // refusal.
  fs::remove(data_ / name);

  // For a track inside the data folder, a successful save also deletes the track file.
  const CliRun inside = Run({"flightlog", (data_ / "GPSLOG.TXT").string(), "--write"});
  ASSERT_EQ(inside.status, 0) << inside.err;
  EXPECT_EQ(ReadWholeFile(data_ / name), track);
  EXPECT_FALSE(fs::exists(data_ / "GPSLOG.TXT"));

  // Saving the same flight again would overwrite the first log: refused.
  const CliRun again = Run({"flightlog", (elsewhere / "flight.txt").string(), "--write"});
  // Status 3 marks a refused save. The data folder's track is already gone, so this run uses the
  // outside copy.
  EXPECT_EQ(again.status, 3);
  EXPECT_NE(again.err.find("already exists"), std::string::npos) << again.err;
}

TEST_F(TrackCommandsTest, GpxOfAFlightReadsBackAsItsTrack) {
  const std::vector<std::string> lines = Flight(true);
  data_.Write("flight.txt", JoinLinesCrLf(lines));
  const CliRun run = Run({"gpx", (data_ / "flight.txt").string()});
  ASSERT_EQ(run.status, 0) << run.err;

  // Captures latitude, longitude, elevation and the six parts of the UTC timestamp of each track
  // point.
  const std::regex point(
      "<trkpt lat=\"([-0-9.]+)\" lon=\"([-0-9.]+)\"><ele>([-0-9.]+)</ele>"
      "<time>(\\d{4})-(\\d\\d)-(\\d\\d)T(\\d\\d):(\\d\\d):(\\d\\d)Z</time></trkpt>");
  std::vector<std::smatch> points;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), point);
       it != std::sregex_iterator(); ++it) {
    points.push_back(*it);
  }
  // One GPX point per track line; the header line adds none.
  ASSERT_EQ(points.size(), 64u);
  for (size_t i = 0; i < points.size(); ++i) {
    const TrackPoint expected = ReadTrackPoint(lines[i + 1]);
    const auto& p = points[i];
    EXPECT_NEAR(std::stod(p[1]), expected.lat, 1e-6);
    EXPECT_NEAR(std::stod(p[2]), expected.lon, 1e-6);
    // Feet to metres: 1000 ft is 304.8 m. The 0.05 m tolerance allows for rounding in the output.
    EXPECT_NEAR(std::stod(p[3]), expected.altitudeFeet * 0.3048, 0.05);
    // Local times 5 hours behind UTC (ShiftTime -5).
    const DateTime utc = EncodeDateTime({std::stoi(p[4]), std::stoi(p[5]), std::stoi(p[6]),
                                         std::stoi(p[7]), std::stoi(p[8]), std::stoi(p[9])});
    // With ShiftTime -5, the first point at local 14:03:27 must read 19:03:27Z. Half a second
    // covers the whole-second timestamps.
    EXPECT_NEAR(utc, *expected.time + 5 / 24.0, 0.5 * kSecond) << i;
  }
  // The half-hour break splits the track.
  size_t segments = 0;
  // Counts opening segment tags, restarting each search one character past the last match.
  for (size_t at = run.out.find("<trkseg>"); at != std::string::npos;
       at = run.out.find("<trkseg>", at + 1)) {
    ++segments;
  }
  EXPECT_EQ(segments, 2u);
  // The track is named after the file name without its extension.
  EXPECT_NE(run.out.find("<name>flight</name>"), std::string::npos);
}

// File names are Windows-1252 bytes like the data files; the track's name is their characters.
TEST_F(TrackCommandsTest, GpxNamesTheTrackInUtf8) {
  // The expected name below shows 0x92, 0xE9 and 0x96 turning into U+2019, U+00E9 and U+2013, and
  // the angle brackets escaped as XML entities.
  const std::string name = "Joe\x92s caf\xE9 \x96 <1>";
  data_.Write(name + ".txt", JoinLinesCrLf(Flight(false)));
  const CliRun run = Run({"gpx", (data_ / (name + ".txt")).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Shows only the start of the output on failure, to keep the message short.
  EXPECT_NE(run.out.find("<name>Joe\u2019s caf\u00E9 \u2013 &lt;1&gt;</name>"), std::string::npos)
      << run.out.substr(0, 300);
}

// A missing input file gives status 1 and a "cannot read" message.
TEST_F(TrackCommandsTest, AMissingTrackIsReported) {
  const CliRun run = Run({"gpx", (data_ / "none.txt").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace kestro::cli

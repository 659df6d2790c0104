// The track-file reader: its comma-separated fields, times and fix lines.
#include "gps/track_file.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(TrackFileTest, CsvReaderFollowsItsFourStates) {
  const struct {
    const char* line;
    std::vector<std::string> fields;
  } cases[] = {
      {"", {}},
      {"a,b", {"a", "b"}},
      {"a,", {"a", ""}},            // a last comma adds one empty field
      {",a", {"", "a"}},            // a comma at the start of a field adds an empty one
      {"\"x,y\",z", {"x,y", "z"}},  // a quote followed by a comma goes on unquoted
      {"\"\"", {""}},               // an empty quoted field
      {"\"a\"\"b\"", {"a\"b"}},     // a doubled quote inside quotes is one quote
      {"\"ab\"cd,e", {"ab"}},       // after the closing quote other characters are dropped
      {"a\"b,c", {"a\"b", "c"}},    // a quote inside an unquoted field is kept
      {"\"open", {"open"}},         // the field being read at the end is added
      {"\"x\",", {"x", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCsvFields(c.line), c.fields) << c.line;
}

TEST(TrackFileTest, TrackTimesReadInTheirLayoutOnly) {
  const DateTime day = EncodeDate(2006, 7, 15);
  const struct {
    const char* text;
    std::optional<DateTime> time;
  } cases[] = {
      {"07/15/2006 14:03:27", day + (14 * 3600 + 3 * 60 + 27) / 86400.0},
      {"7/15/2006 4:03", day + (4 * 3600 + 3 * 60) / 86400.0},
      {"07/15/2006", day},
      {"07/15/2006 24:00:00", std::nullopt},
      {"07/15/2006 14:03:27x", std::nullopt},
      {"02/30/2006 10:00:00", std::nullopt},
      {"2006-07-15 14:03:27", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto time = ParseTrackTime(c.text);
    ASSERT_EQ(time.has_value(), c.time.has_value()) << c.text;
    if (time) {
      EXPECT_NEAR(*time, *c.time, 1e-9) << c.text;
    }
  }
}

TEST(TrackFileTest, FixLineLayoutReadsBack) {
  const TrackFix fix{
      EncodeDateTime({2006, 7, 15, 14, 3, 27}), 47.60331, -122.30549, 4500.4, 86.5, 112.5};
  const std::string line = FormatTrackLine(fix);
  EXPECT_EQ(line, "07/15/2006 14:03:27,47.6033,-122.3055, 4500,086,112");
  const TrackPoint point = ReadTrackPoint(line);
  ASSERT_TRUE(point.time.has_value());
  EXPECT_NEAR(*point.time, fix.time, 1e-9);
  EXPECT_TRUE(point.hasPosition);
  EXPECT_DOUBLE_EQ(point.altitudeFeet, 4500);
  EXPECT_DOUBLE_EQ(point.speedKnots, 112);

  const TrackPoint bad = ReadTrackPoint("garbage,north,-122,x,y,fast");
  EXPECT_FALSE(bad.time.has_value());
  EXPECT_FALSE(bad.hasPosition);
  EXPECT_EQ(bad.lat, 0);
  EXPECT_EQ(bad.speedKnots, 0);
}

TEST(TrackFileTest, AirportLinesAreFoundByTheirFirstTwoCharacters) {
  EXPECT_TRUE(IsAirportLine("// KAAA"));
  EXPECT_TRUE(IsAirportLine("//"));
  EXPECT_FALSE(IsAirportLine("/ KAAA"));
  EXPECT_FALSE(IsAirportLine(""));
}

}  // namespace
}  // namespace kestro

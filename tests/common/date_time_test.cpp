/*
 * DateTime holds days since 1899-12-30 as a double, with the time of day as the fraction. These
 * tests pin the encoding at fixed dates and round-trip it through decoding. They also cover which
 * dates count as valid, month/day/year and ISO parsing with their rejections, month/day/year
 * formatting, and NowLocal against the C library's local clock.
 */
#include "common/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace kestro {
namespace {

TEST(DateTimeTest, EncodesDaysSinceTheEpoch) {
  struct Case {
    int year, month, day;
    double days;
  };
  const std::vector<Case> cases = {
      {1899, 12, 30, 0},    {1899, 12, 29, -1},   {1900, 1, 1, 2},         {1900, 3, 1, 61},
      {2000, 2, 29, 36585}, {2024, 3, 10, 45361}, {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.days) << c.year << "-" << c.month;
    const CivilDateTime back = DecodeDateTime(c.days);
    EXPECT_EQ(back.year, c.year);
    EXPECT_EQ(back.month, c.month);
    EXPECT_EQ(back.day, c.day);
  }
}

TEST(DateTimeTest, TimeOfDayIsTheFraction) {
  const CivilDateTime value{2024, 3, 10, 18, 30, 15};
  const DateTime encoded = EncodeDateTime(value);
  // 18:30:15 is 66615 seconds, or about 0.77101 of a day, added to the day number.
  EXPECT_NEAR(encoded, 45361 + (18 * 3600 + 30 * 60 + 15) / 86400.0, 1e-9);
  const CivilDateTime back = DecodeDateTime(encoded);
  EXPECT_EQ(back.year, 2024);
  EXPECT_EQ(back.day, 10);
  EXPECT_EQ(back.hour, 18);
  EXPECT_EQ(back.minute, 30);
  EXPECT_EQ(back.second, 15);
  // Before the epoch the day part is still the floor, the fraction still the time of day.
  const CivilDateTime before = DecodeDateTime(-0.75);
  // floor(-0.75) is -1, which is 1899-12-29. The remainder -0.75 - (-1) = 0.25 of a day is 06:00.
  EXPECT_EQ(before.day, 29);
  EXPECT_EQ(before.hour, 6);
}

TEST(DateTimeTest, ValidDates) {
  struct Case {
    int year, month, day;
    bool valid;
  };
  const std::vector<Case> cases = {
      {2024, 2, 29, true},  {2023, 2, 29, false},  {1900, 2, 29, false}, {2000, 2, 29, true},
      {2024, 4, 31, false}, {2024, 12, 31, true},  {2024, 13, 1, false}, {2024, 0, 1, false},
      {2024, 1, 0, false},  {2024, 1, 257, false}, {2024, 1, -1, false}, {0, 1, 1, false},
      {10000, 1, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidDate(c.year, c.month, c.day), c.valid)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DateTimeTest, ParsesMonthDayYear) {
  struct Case {
    const char* text;
    std::optional<double> days;
  };
  // Month and day take one or two digits and the year exactly four. Surrounding spaces and a CR
  // are tolerated, but signs, extra digits, dashes and trailing text are not. 02/29/2024 is ten
  // days before 03/10/2024, so 45351.
  const std::vector<Case> cases = {
      {"03/10/2024", 45361},
      {"3/10/2024", 45361},
      {" 3/10/2024\r", 45361},
      {"12/30/1899", 0},
      {"02/29/2024", 45351},
      {"02/30/2024", std::nullopt},
      {"13/01/2024", std::nullopt},
      {"00/10/2024", std::nullopt},
      {"03/10/24", std::nullopt},
      {"2024-03-10", std::nullopt},
      {"03/10/2024x", std::nullopt},
      {"03-10-2024", std::nullopt},
      {"003/10/2024", std::nullopt},
      {"+3/10/2024", std::nullopt},
      {"", std::nullopt},
      {"//", std::nullopt},
      {"N/A", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMonthDayYear(c.text), c.days) << c.text;
}

TEST(DateTimeTest, FormatsMonthDayYear) {
  // The time fraction is dropped, and month and day are zero-padded to two digits.
  EXPECT_EQ(FormatMonthDayYear(45361.99), "03/10/2024");
  EXPECT_EQ(FormatMonthDayYear(0), "12/30/1899");
  EXPECT_EQ(FormatMonthDayYear(*ParseMonthDayYear("1/2/2006")), "01/02/2006");
}

TEST(DateTimeTest, ParsesIsoDateTime) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // The date may stand alone or be followed by T or a space and hh:mm with optional :ss. Hour 24,
  // minute 60, and an hour without minutes are rejected.
  const std::vector<Case> cases = {
      {"2024-03-10", 45361},
      {"2024-03-10T12:00", 45361.5},
      {"2024-03-10 06:00:00", 45361.25},
      {"2024-02-30", std::nullopt},
      {"2024-03-10T24:00", std::nullopt},
      {"2024-03-10T12:60", std::nullopt},
      {"2024-03-10T12", std::nullopt},
      {"2024-03-10X12:00", std::nullopt},
      {"2024/03/10", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseIsoDateTime(c.text);
    // ASSERT rather than EXPECT, so an unexpected nullopt stops the case before it is
    // dereferenced.
    ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
    if (parsed) {
      EXPECT_NEAR(*parsed, *c.value, 1e-9) << c.text;
    }
  }
}

TEST(DateTimeTest, NowIsTheLocalClock) {
  // The local wall clock, read the C library's way, brackets the value.
  const auto Local = [] {
    const std::time_t t = std::time(nullptr);
    std::tm parts{};
    localtime_r(&t, &parts);
    return EncodeDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday) +
           (parts.tm_hour * 3600.0 + parts.tm_min * 60.0 + parts.tm_sec) / 86400.0;
  };
  const DateTime before = Local();
  const DateTime now = NowLocal();
  const DateTime after = Local();
  // The C library reads whole seconds, so one second of slack on each side keeps the bracket from
  // failing on sub-second differences.
  constexpr double kOneSecond = 1.0 / 86400.0;
  EXPECT_GE(now, before - kOneSecond);
  EXPECT_LE(now, after + kOneSecond);
}

}  // namespace
}  // namespace kestro

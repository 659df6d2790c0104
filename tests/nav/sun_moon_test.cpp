#include "nav/sun_moon.h"

#include <gtest/gtest.h>

#include "common/date_time.h"

namespace kestro {
namespace {

constexpr double kMinute = 1.0 / 1440;

DateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
  return EncodeDateTime({year, month, day, hour, minute, second});
}

TEST(SunMoonLabels, SunLabelsFollowTheDayWrappingRules) {
  const DateTime day = EncodeDate(2024, 6, 1);
  const DateTime m = day + 5.0 / 24 + 10 * kMinute;   // 05:10
  const DateTime e = day + 20.0 / 24 + 30 * kMinute;  // 20:30
  SkyLabels labels;
  FillSunLabels(m, e, day + 10.0 / 24, labels);
  EXPECT_EQ(labels.SunTitleLabel, "Dark in");
  EXPECT_EQ(labels.SunLabel, "10:30");
  FillSunLabels(m, e, day + 22.0 / 24, labels);
  EXPECT_EQ(labels.SunTitleLabel, "Light in");
  EXPECT_EQ(labels.SunLabel, "07:10");
  // A polar day has neither twilight: the rest still shows.
  FillSunLabels(std::nullopt, std::nullopt, day, labels);
  EXPECT_EQ(labels.SunLabel, "--:--");
}

TEST(SunMoonLabels, AMoonThatHasSetShowsItsPercentageAndTheTimeToTheRise) {
  const DateTime day = EncodeDate(2024, 6, 1);
  SkyLabels labels;
  // Set at 04:00, rises at 14:00; it is 10:00.
  FillMoonLabels(day + 14.0 / 24, day + 4.0 / 24, day + 10.0 / 24, 0.425, labels);
  EXPECT_EQ(labels.MoonTitleLabel, "42% full moonrise in");
  EXPECT_EQ(labels.MoonLabel, "04:00");
}

// Reference times computed independently (PyEphem, USNO conventions: upper limb of the moon
// with 34' refraction), all UT. The -9 degree twilight must lie between civil (-6) and nautical
// (-12) twilight; moonrise and moonset within 2 minutes (3 at 61 degrees north, where the moon
// crosses the horizon at a shallow angle); the illuminated fraction within 1 %.
struct SkyCase {
  const char* place;
  double lat, lon;
  DateTime utc;
  DateTime civilMorning, nauticalMorning, civilEvening, nauticalEvening;
  DateTime moonrise, moonset;
  double illuminatedPercent;
  double moonToleranceMinutes;
};

TEST(SunMoonLabels, AgreesWithReferenceAlmanacValues) {
  const SkyCase cases[] = {
      {"St Louis", 38.75, -90.37, At(2024, 6, 1, 14, 0), At(2024, 6, 2, 10, 5, 34),
       At(2024, 6, 2, 9, 27, 14), At(2024, 6, 2, 1, 53, 17), At(2024, 6, 2, 2, 31, 37),
       At(2024, 6, 2, 7, 56, 53), At(2024, 6, 1, 20, 5, 51), 29.23, 2},
      {"Key West", 24.55, -81.78, At(2025, 1, 15, 12, 0), At(2025, 1, 16, 11, 47, 56),
       At(2025, 1, 16, 11, 20, 44), At(2025, 1, 15, 23, 25, 36), At(2025, 1, 15, 23, 52, 49),
       At(2025, 1, 16, 0, 52, 15), At(2025, 1, 15, 13, 39, 21), 97.17, 2},
      {"Anchorage", 61.17, -150.0, At(2024, 12, 10, 18, 0), At(2024, 12, 11, 18, 1, 6),
       At(2024, 12, 11, 17, 4, 40), At(2024, 12, 11, 1, 45, 0), At(2024, 12, 11, 2, 42, 32),
       At(2024, 12, 10, 22, 44, 22), At(2024, 12, 11, 13, 59, 22), 73.30, 3},
  };
  for (const SkyCase& c : cases) {
    SCOPED_TRACE(c.place);
    const SkyEvents events = ComputeSkyEvents(c.utc, 0, c.lat, c.lon);
    ASSERT_TRUE(events.moonrise && events.moonset);
    EXPECT_NEAR(*events.moonrise, c.moonrise, c.moonToleranceMinutes * kMinute);
    EXPECT_NEAR(*events.moonset, c.moonset, c.moonToleranceMinutes * kMinute);
    EXPECT_NEAR(events.moonIlluminated * 100, c.illuminatedPercent, 1.0);
    // The twilights of the UT date of the time; the reference gives the next ones after it.
    ASSERT_TRUE(events.morningTwilight && events.eveningTwilight);
    const DateTime morning =
        *events.morningTwilight < c.utc ? *events.morningTwilight + 1 : *events.morningTwilight;
    const DateTime evening =
        *events.eveningTwilight < c.utc ? *events.eveningTwilight + 1 : *events.eveningTwilight;
    EXPECT_GT(morning, c.nauticalMorning - 2 * kMinute);
    EXPECT_LT(morning, c.civilMorning + 2 * kMinute);
    EXPECT_GT(evening, c.civilEvening - 2 * kMinute);
    EXPECT_LT(evening, c.nauticalEvening + 2 * kMinute);
  }
}

TEST(SunMoonLabels, TheSameInstantReadsTheSameInEveryTimeZone) {
  const DateTime utc = At(2024, 6, 1, 14, 0);
  const SkyLabels inUtc = SunMoonLabels(utc, 0, 38.75, -90.37);
  const SkyLabels inCentral = SunMoonLabels(utc - 6.0 / 24, -6, 38.75, -90.37);
  EXPECT_EQ(inUtc, inCentral);
  // 14:00 UT is 08:00 in St Louis: dark comes at the -9 degree twilight, about 02:10 UT; the
  // moon sets about 20:05 UT.
  EXPECT_EQ(inUtc.SunTitleLabel, "Dark in");
  EXPECT_EQ(inUtc.SunLabel, "12:09");
  EXPECT_EQ(inUtc.MoonTitleLabel, "29% full moonset in");
  EXPECT_EQ(inUtc.MoonLabel, "06:04");
}

TEST(SunMoonLabels, NoTwilightInPolarSummerStillFillsTheMoon) {
  // Longyearbyen at midsummer: the sun never gets 9 degrees down.
  const SkyLabels labels = SunMoonLabels(At(2024, 6, 21, 12, 0), 0, 78.22, 15.65);
  EXPECT_EQ(labels.SunLabel, "--:--");
  EXPECT_FALSE(labels.MoonTitleLabel.empty());
}

// Fairbanks in January 2025, near the moon's major standstill: the moon stays up from the 13th
// until it sets at 20:57 UT on the 14th (a set that a whole-day estimate misses) and rises again
// at 01:06 UT on the 15th. A rise more than a day away has no hours and minutes to show.
TEST(SunMoonLabels, AMoonNearItsStandstillFarNorth) {
  const struct {
    DateTime at;
    const char* title;
    const char* moon;
  } cases[] = {{At(2025, 1, 13, 3, 0), "99% full moon", "--:--"},
               {At(2025, 1, 14, 12, 0), "99% full moonset in", "08:57"},
               {At(2025, 1, 15, 0, 0), "99% full moonrise in", "01:06"}};
  for (const auto& c : cases) {
    const SkyLabels labels = SunMoonLabels(c.at, 0, 64.8, -147.7);
    EXPECT_EQ(labels.MoonTitleLabel, c.title) << c.at;
    EXPECT_EQ(labels.MoonLabel, c.moon) << c.at;
  }
}

}  // namespace
}  // namespace kestro

namespace kestro {
namespace {

TEST(SkyEventsCache, ReusesTheEventsUntilTheMoonOrThePlaceMoves) {
  SkyEventsCache cache;
  const DateTime t = EncodeDateTime({2024, 6, 1, 14, 0, 0});
  const SkyLabels first = LabelsFor(cache.At(t, 0, 38.75, -90.37), t);
  EXPECT_EQ(first, SunMoonLabels(t, 0, 38.75, -90.37));
  const DateTime later = t + 5 * kMinute;
  EXPECT_EQ(LabelsFor(cache.At(later, 0, 38.75, -90.37), later),
            SunMoonLabels(later, 0, 38.75, -90.37));
  (void)cache.At(later, 0, 38.76, -90.36);
  EXPECT_EQ(cache.computations(), 1);
  // Past the moonset (20:04 UT) the next rise and set are looked up again.
  const DateTime afterMoonset = EncodeDateTime({2024, 6, 1, 20, 30, 0});
  EXPECT_EQ(LabelsFor(cache.At(afterMoonset, 0, 38.75, -90.37), afterMoonset).MoonTitleLabel,
            "26% full moonrise in");
  EXPECT_EQ(cache.computations(), 2);
  (void)cache.At(afterMoonset, 0, 39.0, -90.37);
  EXPECT_EQ(cache.computations(), 3);
}

}  // namespace
}  // namespace kestro

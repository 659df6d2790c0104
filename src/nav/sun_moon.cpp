#include "nav/sun_moon.h"

#include <libnova/julian_day.h>
#include <libnova/lunar.h>
#include <libnova/rise_set.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>
#include <vector>

namespace kestro {
namespace {

// Date-time values count days from 30 December 1899 0h, Julian days from noon 1 January 4713 BC.
constexpr double kJulianDayOfDateTimeZero = 2415018.5;

using EquatorialCoords = void (*)(double, ln_equ_posn*);

// The full lunar series costs milliseconds per position; truncated at 1e-6 radians (0.2 seconds of
// arc) and 1 km it is many times faster and still far finer than a minute of rise time.
constexpr double kLunarPrecision = 1e-6;

void MoonPosition(double julianDay, ln_equ_posn* position) {
  ln_get_lunar_equ_coords_prec(julianDay, position, kLunarPrecision);
}

struct RiseSet {
  std::vector<DateTime> rises;
  std::vector<DateTime> sets;
};

// The body's altitude in degrees at a UT date-time value.
double Altitude(EquatorialCoords body, ln_lnlat_posn& observer, DateTime utc) {
  const double julianDay = utc + kJulianDayOfDateTimeZero;
  ln_equ_posn equatorial{};
  body(julianDay, &equatorial);
  ln_hrz_posn horizontal{};
  ln_get_hrz_from_equ(&equatorial, &observer, julianDay, &horizontal);
  return horizontal.alt;
}

// The moon rises when its upper limb, seen from the ground, shows 34' of refraction above the
// horizon: a geocentric altitude of 0.7275 times its parallax less 34', the parallax taken from
// its distance at the time rather than the mean that LN_LUNAR_STANDART_HORIZON uses.
double MoonHorizon(DateTime utc) {
  constexpr double kEarthRadiusKm = 6378.14;
  ln_rect_posn moon{};
  ln_get_lunar_geo_posn(utc + kJulianDayOfDateTimeZero, &moon, kLunarPrecision);
  const double distanceKm = std::sqrt(moon.X * moon.X + moon.Y * moon.Y + moon.Z * moon.Z);
  const double parallaxDeg = std::asin(kEarthRadiusKm / distanceKm) * 180.0 / M_PI;
  return 0.7275 * parallaxDeg - 34.0 / 60.0;
}

// The altitude above the body's horizon at the time.
double AboveHorizon(EquatorialCoords body, ln_lnlat_posn& observer, double horizonDeg,
                    DateTime utc) {
  const bool moon = body == &MoonPosition;
  return Altitude(body, observer, utc) - (moon ? MoonHorizon(utc) : horizonDeg);
}

// libnova interpolates the body's path over the day, which puts a moonrise minutes off: a few
// Newton steps on the altitude itself bring the time to the crossing of the horizon.
DateTime Refined(EquatorialCoords body, ln_lnlat_posn& observer, double horizonDeg, DateTime utc) {
  constexpr double kStep = 30.0 / 86400.0;  // half a minute
  for (int i = 0; i < 4; ++i) {
    const double here = AboveHorizon(body, observer, horizonDeg, utc);
    const double slope = (AboveHorizon(body, observer, horizonDeg, utc + kStep) - here) / kStep;
    if (!std::isfinite(slope) || std::fabs(slope) < 1e-3) break;
    const double move = here / slope;
    if (std::fabs(move) > 0.05) break;  // more than an hour: not this crossing
    utc -= move;
  }
  return utc;
}

// The crossings of the horizon during one UT day, found by stepping through it and halving the
// step around each change of side. libnova judges a whole day by the body's path around its
// transit, so on a day where a body that has been circumpolar sets late in the day (the moon
// near its standstill, far north) it reports none; the day is then searched this way.
void ScanDay(EquatorialCoords body, ln_lnlat_posn& observer, double horizonDeg, DateTime dayUtc,
             RiseSet& found) {
  constexpr double kStep = 10.0 / 1440.0;  // ten minutes: shorter than any dip that matters
  constexpr int kSteps = 144;
  double before = AboveHorizon(body, observer, horizonDeg, dayUtc);
  for (int i = 1; i <= kSteps; ++i) {
    const DateTime end = dayUtc + i * kStep;
    const double after = AboveHorizon(body, observer, horizonDeg, end);
    if ((before > 0) != (after > 0)) {
      DateTime low = end - kStep;
      DateTime high = end;
      for (int halving = 0; halving < 12; ++halving) {
        const DateTime middle = (low + high) / 2;
        const double there = AboveHorizon(body, observer, horizonDeg, middle);
        ((there > 0) == (before > 0) ? low : high) = middle;
      }
      (after > 0 ? found.rises : found.sets).push_back((low + high) / 2);
    }
    before = after;
  }
}

// The rises and sets of the body on the UT days from firstDay for count days, as UT date-time
// values. A day on which the body stays above or below the horizon adds none.
RiseSet RisesAndSets(EquatorialCoords body, double horizonDeg, double latDeg, double lonDeg,
                     double firstDay, int count) {
  ln_lnlat_posn observer{};
  observer.lng = lonDeg;  // libnova takes east-positive longitudes
  observer.lat = latDeg;
  RiseSet found;
  for (int i = 0; i < count; ++i) {
    const double julianDay = firstDay + i + kJulianDayOfDateTimeZero;
    ln_rst_time rst{};
    if (ln_get_body_rst_horizon(julianDay, &observer, body, horizonDeg, &rst) != 0) {
      ScanDay(body, observer, horizonDeg, firstDay + i, found);
      continue;
    }
    if (std::isfinite(rst.rise)) {
      found.rises.push_back(
          Refined(body, observer, horizonDeg, rst.rise - kJulianDayOfDateTimeZero));
    }
    if (std::isfinite(rst.set)) {
      found.sets.push_back(Refined(body, observer, horizonDeg, rst.set - kJulianDayOfDateTimeZero));
    }
  }
  return found;
}

// The first event in [from, to), if any.
std::optional<DateTime> FirstWithin(const std::vector<DateTime>& events, DateTime from,
                                    DateTime to) {
  std::optional<DateTime> first;
  for (const DateTime event : events) {
    if (event >= from && event < to && (!first || event < *first)) first = event;
  }
  return first;
}

std::optional<DateTime> Shifted(std::optional<DateTime> utc, double shiftDays) {
  if (!utc) return std::nullopt;
  return *utc + shiftDays;
}

}  // namespace

SkyEvents ComputeSkyEvents(DateTime gpsTime, double shiftHours, double latDeg, double lonDeg) {
  const double shiftDays = shiftHours / 24.0;
  const DateTime utc = gpsTime - shiftDays;
  SkyEvents events;
  // The twilights of the GPS time's own date: its midnight to the next, in its own time base.
  const DateTime localMidnightUtc = std::floor(gpsTime) - shiftDays;
  const RiseSet sun = RisesAndSets(&ln_get_solar_equ_coords, kTwilightHorizonDeg, latDeg, lonDeg,
                                   std::floor(localMidnightUtc) - 1, 3);
  events.morningTwilight =
      Shifted(FirstWithin(sun.rises, localMidnightUtc, localMidnightUtc + 1), shiftDays);
  events.eveningTwilight =
      Shifted(FirstWithin(sun.sets, localMidnightUtc, localMidnightUtc + 1), shiftDays);
  // The moon rises about 50 minutes later each day, so the next rise and set are looked up
  // rather than taken from today's and moved on by a whole day. Only those of the coming day
  // count: the labels show hours and minutes, and a moon that neither rises nor sets within a
  // day (near the poles) has no time to show.
  const RiseSet moon = RisesAndSets(&MoonPosition, LN_LUNAR_STANDART_HORIZON, latDeg, lonDeg,
                                    std::floor(utc) - 1, 4);
  events.moonrise = Shifted(FirstWithin(moon.rises, utc, utc + 1), shiftDays);
  events.moonset = Shifted(FirstWithin(moon.sets, utc, utc + 1), shiftDays);
  events.moonIlluminated = ln_get_lunar_disk(utc + kJulianDayOfDateTimeZero);
  return events;
}

const SkyEvents& SkyEventsCache::At(DateTime gpsTime, double shiftHours, double latDeg,
                                    double lonDeg) {
  constexpr double kSamePlaceDeg = 0.1;
  constexpr double kPhaseAge = 10.0 / 1440;
  const auto passed = [gpsTime](std::optional<DateTime> event) {
    return event && gpsTime >= *event;
  };
  const bool holds = valid_ && shiftHours == shiftHours_ &&
                     std::floor(gpsTime) == std::floor(computedAt_) && gpsTime >= computedAt_ &&
                     gpsTime - computedAt_ <= kPhaseAge &&
                     std::fabs(latDeg - latDeg_) <= kSamePlaceDeg &&
                     std::fabs(lonDeg - lonDeg_) <= kSamePlaceDeg && !passed(events_.moonrise) &&
                     !passed(events_.moonset);
  if (!holds) {
    events_ = ComputeSkyEvents(gpsTime, shiftHours, latDeg, lonDeg);
    computedAt_ = gpsTime;
    shiftHours_ = shiftHours;
    latDeg_ = latDeg;
    lonDeg_ = lonDeg;
    valid_ = true;
    ++computations_;
  }
  return events_;
}

SkyLabels SunMoonLabels(DateTime gpsTime, double shiftHours, double latDeg, double lonDeg) {
  return LabelsFor(ComputeSkyEvents(gpsTime, shiftHours, latDeg, lonDeg), gpsTime);
}

SkyLabels LabelsFor(const SkyEvents& events, DateTime gpsTime) {
  SkyLabels labels;
  FillSunLabels(events.morningTwilight, events.eveningTwilight, gpsTime, labels);
  FillMoonLabels(events.moonrise, events.moonset, gpsTime, events.moonIlluminated, labels);
  return labels;
}

}  // namespace kestro

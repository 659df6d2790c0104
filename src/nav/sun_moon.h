#pragma once

#include <optional>
#include <string>

#include "common/date_time.h"

namespace kestro {

// The four sun and moon labels of the navigation window.
struct SkyLabels {
  std::string SunTitleLabel;
  std::string SunLabel;
  std::string MoonTitleLabel;
  std::string MoonLabel;
  bool operator==(const SkyLabels&) const = default;
};

// Shown where no rise or set exists (polar summer or winter, a day without a moonrise).
inline constexpr const char* kNoTime = "--:--";

// A span of time as "hh:nn": whole hours of the day and minutes.
[[nodiscard]] std::string FormatSpan(DateTime span);

// The sun labels from the morning (m) and evening (e) twilight of the date of the time t, all in
// the same time base: "Light in" the time to the next morning twilight or "Dark in" the time to
// the next evening one, whichever comes first. A twilight that does not happen that day counts
// as never.
void FillSunLabels(std::optional<DateTime> m, std::optional<DateTime> e, DateTime t,
                   SkyLabels& labels);
// The moon labels from the moonrise (r) and moonset (s) around t and the illuminated fraction
// (0 to 1): "98% full moonrise in" and the time to the rise, or "% full moonset in".
void FillMoonLabels(std::optional<DateTime> r, std::optional<DateTime> s, DateTime t,
                    double illuminated, SkyLabels& labels);

// What the astronomy gives for a place and time. Times are date-time values in the time base of
// the GPS time (UTC + shiftHours); a missing value means the event does not happen.
struct SkyEvents {
  std::optional<DateTime> morningTwilight;  // sun centre 9 degrees below the horizon, rising
  std::optional<DateTime> eveningTwilight;  // the same, setting
  std::optional<DateTime> moonrise;         // the next after the time
  std::optional<DateTime> moonset;
  double moonIlluminated = 0;  // 0 to 1
};

inline constexpr double kTwilightHorizonDeg = -9.0;

// The twilights of the GPS time's own date, and the next moonrise and moonset after it. gpsTime
// is UTC + shiftHours; latitude and longitude are north and east positive.
[[nodiscard]] SkyEvents ComputeSkyEvents(DateTime gpsTime, double shiftHours, double latDeg,
                                         double lonDeg);

// The sky events of the last update, reused while they still hold: the same date and time shift,
// a position within 0.1 degree (the times move by well under a minute), no moonrise or moonset
// passed since, and the moon's phase at most 10 minutes old. The astronomy costs milliseconds;
// a fix comes every second.
class SkyEventsCache {
 public:
  [[nodiscard]] const SkyEvents& At(DateTime gpsTime, double shiftHours, double latDeg,
                                    double lonDeg);
  [[nodiscard]] int computations() const noexcept { return computations_; }

 private:
  SkyEvents events_;
  DateTime computedAt_ = 0;
  double shiftHours_ = 0;
  double latDeg_ = 0;
  double lonDeg_ = 0;
  bool valid_ = false;
  int computations_ = 0;
};

// UpdateSunMoon: the four labels for the aircraft's position at the GPS time.
[[nodiscard]] SkyLabels SunMoonLabels(DateTime gpsTime, double shiftHours, double latDeg,
                                      double lonDeg);
[[nodiscard]] SkyLabels LabelsFor(const SkyEvents& events, DateTime gpsTime);

}  // namespace kestro

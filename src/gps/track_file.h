#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"

namespace kestro {

// GPSLOG.TXT and every flight log hold the same lines: fix lines
// "07/15/2006 14:03:27,47.6033,-122.3055, 4500,087,112" (time, latitude, longitude, altitude in
// feet, course, ground speed in knots) and airport lines "// KAAA" naming the nearest airport.

// The fields of one comma-separated line. A field may be quoted ("a,b"); a doubled quote inside
// quotes stands for one quote. An empty line has no fields.
[[nodiscard]] std::vector<std::string> SplitCsvFields(std::string_view line);

// "mm/dd/yyyy hh:nn:ss" (one or two digits for month, day, hour, minute and second; the seconds
// and the whole time may be left out). Nothing when the text is no such date and time.
[[nodiscard]] std::optional<DateTime> ParseTrackTime(std::string_view text) noexcept;

// An airport line: its first two characters are "//".
[[nodiscard]] bool IsAirportLine(std::string_view line) noexcept;

// A line that holds nothing but blanks carries no fix.
[[nodiscard]] bool IsBlankLine(std::string_view line) noexcept;

// One fix line as the flight-log summary and the GPX export read it. A time that does not read
// is nothing (the caller decides what stands in for it); a number that does not read is 0.
struct TrackPoint {
  std::optional<DateTime> time;
  double lat = 0;
  double lon = 0;
  double altitudeFeet = 0;
  double course = 0;
  double speedKnots = 0;
  bool hasPosition = false;  // latitude and longitude both read and lie on the globe
};
[[nodiscard]] TrackPoint ReadTrackPoint(std::string_view line);

// The fix as one track line: the fix time as "mm/dd/yyyy hh:nn:ss", latitude and longitude with
// four decimals, the altitude in whole feet right-aligned in five characters, the course with at
// least three digits, the ground speed in whole knots (both rounded half to even).
struct TrackFix {
  DateTime time = 0;
  double lat = 0;
  double lon = 0;
  double altitudeFeet = 0;
  double course = 0;
  double speedKnots = 0;
};
[[nodiscard]] std::string FormatTrackLine(const TrackFix& fix);

// "mm/dd/yyyy hh:nn:ss".
[[nodiscard]] std::string FormatTrackTime(DateTime time);

}  // namespace kestro

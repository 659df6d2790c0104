/*
 * Reads and writes track log lines. Reading splits a line into comma-separated fields with a small
 * quote-aware state machine, then reads the first field as a month/day/year date with an optional
 * time of day and the next ones as latitude, longitude, altitude, course and speed. Writing puts a
 * fix back into the same layout, clamping and rounding the whole-number fields.
 */
#include "gps/track_file.h"

#include <algorithm>
#include <cmath>

#include "common/ascii_case.h"
#include "common/format.h"
#include "common/number_parse.h"
#include "common/rounding.h"

namespace kestro {
namespace {

// The DateTime values of the first day of year 1 and of year 10000; FormatTrackTime shows anything
// outside as 0.
constexpr DateTime kFirstDate = -693593;       // 01/01/0001
constexpr DateTime kBeyondLastDate = 2958466;  // 01/01/10000

// AfterQuote follows a quote inside a quoted field that is followed by neither a comma nor the
// line's end.
enum class CsvState { FieldStart, Unquoted, Quoted, AfterQuote };

// h:n or h:n:s with one or two digits each, within the day.
std::optional<double> ParseTimeOfDaySeconds(std::string_view text) noexcept {
  int parts[3] = {0, 0, 0};
  int count = 0;
  size_t pos = 0;
  while (count < 3) {
    size_t digits = 0;
    int value = 0;
    while (pos < text.size() && digits < 2 && text[pos] >= '0' && text[pos] <= '9') {
      value = value * 10 + (text[pos] - '0');
      ++pos;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    parts[count++] = value;
    if (pos == text.size()) break;
    if (text[pos] != ':') return std::nullopt;
    ++pos;
  }
  // At least hours and minutes and no text left over: "14:3" gives 50580 seconds, while "14",
  // "143" and "14:03:27:1" give nothing.
  if (pos != text.size() || count < 2) return std::nullopt;
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return parts[0] * 3600.0 + parts[1] * 60.0 + parts[2];
}

// A missing or unreadable field reads as 0.
double NumberOrZero(const std::vector<std::string>& fields, size_t index) {
  if (index >= fields.size()) return 0;
  return ParseDouble(fields[index]).value_or(0);
}

// Rounded half to even and held within what a track line can show.
int WholeNumber(double value) {
  // NaN and infinities become 0; the clamp keeps the rounded value within int.
  if (!std::isfinite(value)) return 0;
  return RoundHalfEvenInt(std::clamp(value, -1e9, 1e9));
}

}  // namespace

std::vector<std::string> SplitCsvFields(std::string_view line) {
  std::vector<std::string> fields;
  CsvState state = CsvState::FieldStart;
  std::string field;
  // "\"a\"\"b\",c" goes Quoted, AfterQuote at the doubled quote, Quoted again, Unquoted before the
  // comma, and yields a"b and c.
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const bool last = i + 1 == line.size();
    switch (state) {
      case CsvState::FieldStart:
        if (c == '"') {
          field.clear();
          state = CsvState::Quoted;
        } else if (c == ',') {
          fields.emplace_back();
        } else {
          field.assign(1, c);
          state = CsvState::Unquoted;
        }
        break;
      case CsvState::Unquoted:
        if (c == ',') {
          fields.push_back(std::move(field));
          field.clear();
          state = CsvState::FieldStart;
          // A comma that ends the line also ends an empty last field: "a," gives "a" and "".
          if (last) fields.emplace_back();
        } else {
          field += c;
        }
        break;
      case CsvState::Quoted:
        if (c != '"') {
          field += c;
        } else if (last) {
          fields.push_back(std::move(field));
          field.clear();
          state = CsvState::FieldStart;
        } else if (line[i + 1] == ',') {
          state = CsvState::Unquoted;
        } else {
          state = CsvState::AfterQuote;
        }
        break;
      case CsvState::AfterQuote:
        // Here only a second quote is kept, as one quote, and the field goes on in quotes.
        if (c == '"') {
          field += '"';
          state = CsvState::Quoted;
        }
        break;
    }
  }
  // The field being read when the line ends belongs to the line, empty or not.
  if (state != CsvState::FieldStart) fields.push_back(std::move(field));
  return fields;
}

std::optional<DateTime> ParseTrackTime(std::string_view text) noexcept {
  text = Trim(text);
  const size_t blank = text.find(' ');
  const std::optional<DateTime> date = ParseMonthDayYear(text.substr(0, blank));
  if (!date) return std::nullopt;
  // A date alone is midnight of that day; any text after the first blank must be a time of day,
  // added as a fraction of the day, so 12:00 adds 0.5.
  if (blank == std::string_view::npos) return date;
  const std::optional<double> seconds = ParseTimeOfDaySeconds(Trim(text.substr(blank)));
  if (!seconds) return std::nullopt;
  return *date + *seconds / 86400.0;
}

bool IsAirportLine(std::string_view line) noexcept {
  return StartsWithFolded(line, "//");
}

bool IsBlankLine(std::string_view line) noexcept {
  return Trim(line).empty();
}

TrackPoint ReadTrackPoint(std::string_view line) {
  const std::vector<std::string> fields = SplitCsvFields(line);
  TrackPoint point;
  // An empty line gives no time and every number 0.
  if (!fields.empty()) point.time = ParseTrackTime(fields[0]);
  const std::optional<double> lat = fields.size() > 1 ? ParseDouble(fields[1]) : std::nullopt;
  const std::optional<double> lon = fields.size() > 2 ? ParseDouble(fields[2]) : std::nullopt;
  point.lat = lat.value_or(0);
  point.lon = lon.value_or(0);
  // lat and lon keep any value that read, but hasPosition needs both to read and to lie within 90
  // and 180 degrees.
  point.hasPosition = lat && lon && std::abs(*lat) <= 90 && std::abs(*lon) <= 180;
  point.altitudeFeet = NumberOrZero(fields, 3);
  point.course = NumberOrZero(fields, 4);
  point.speedKnots = NumberOrZero(fields, 5);
  return point;
}

std::string FormatTrackTime(DateTime time) {
  // Date-time values of the years 1 to 9999 only; anything else (no time at all) shows as 0.
  if (!std::isfinite(time) || time < kFirstDate || time >= kBeyondLastDate) time = 0;
  const CivilDateTime t = DecodeDateTime(time);
  return Format("%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                t.second);
}

std::string FormatTrackLine(const TrackFix& fix) {
  // %3.3d pads the course with zeros to three digits, so 87 prints as 087; %5d right-aligns the
  // altitude, as in " 4500".
  return FormatTrackTime(fix.time) + Format(",%.4f,%.4f,%5d,%3.3d,%d", fix.lat, fix.lon,
                                            WholeNumber(fix.altitudeFeet), WholeNumber(fix.course),
                                            WholeNumber(fix.speedKnots));
}

}  // namespace kestro

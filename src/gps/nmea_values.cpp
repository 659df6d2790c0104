/*
 * Converts the text of NMEA fields into numbers, coordinates and date-times, giving nothing (or -1
 * for date-times) when a field does not convert; the number readers pass straight to the shared
 * parsers, while coordinates and date-times are cut up by character position.
 */
#include "gps/nmea_values.h"

#include "common/number_parse.h"

namespace kestro {
namespace {

// The two decimal digits starting at at, or nothing when the text is too short or either character
// is not a digit: "07" gives 7, "7a" gives nothing.
std::optional<int> TwoDigits(std::string_view text, std::size_t at) noexcept {
  if (at + 2 > text.size()) return std::nullopt;
  const char high = text[at];
  const char low = text[at + 1];
  if (high < '0' || high > '9' || low < '0' || low > '9') return std::nullopt;
  return (high - '0') * 10 + (low - '0');
}

}  // namespace

std::optional<double> ReadNmeaNumber(std::string_view field) noexcept {
  return ParseDouble(field);
}

std::optional<int> ReadNmeaInteger(std::string_view field) noexcept {
  return ParseInt(field);
}

std::optional<double> ReadNmeaCoordinate(std::string_view field) noexcept {
  const std::size_t point = field.find('.');
  // The degrees end three characters before the point (1-based p - 3).
  if (point == std::string_view::npos || point < 3) return std::nullopt;
  // For "4916.45" the point sits at 4, so the degrees are "49" and the minutes "16.45", giving 49
  // + 16.45 / 60.
  const auto degrees = ParseDouble(field.substr(0, point - 2));
  const auto minutes = ParseDouble(field.substr(point - 2, 10));
  if (!degrees || !minutes) return std::nullopt;
  return *degrees + *minutes / 60.0;
}

DateTime ReadNmeaDateTime(std::string_view date, std::string_view time) noexcept {
  const auto hour = TwoDigits(time, 0);
  const auto minute = TwoDigits(time, 2);
  const auto second = TwoDigits(time, 4);
  const auto day = TwoDigits(date, 0);
  const auto month = TwoDigits(date, 2);
  const auto year = TwoDigits(date, 4);
  if (!hour || !minute || !second || !day || !month || !year) return -1;
  // TwoDigits accepts any 00 to 99, so the ranges are checked here; a date such as 310299 gets
  // past this and fails IsValidDate.
  if (*hour > 23 || *minute > 59 || *second > 59) return -1;
  if (!IsValidDate(2000 + *year, *month, *day)) return -1;
  return EncodeDateTime({2000 + *year, *month, *day, *hour, *minute, *second});
}

}  // namespace kestro

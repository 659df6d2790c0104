/*
 * Formats a signed angle in degrees as text with a hemisphere letter, working in arcseconds
 * throughout.
 */
#include "gps/nmea_position_text.h"

#include <cmath>

#include "common/format.h"
#include "common/rounding.h"

namespace kestro {
namespace {

std::string PositionText(double degrees, TStrFormat format, const char* positive,
                         const char* negative) {
  double x = degrees * 3600.0;
  // Values no receiver gives (and that would not fit whole numbers) read as no position.
  if (!std::isfinite(x) || std::fabs(x) > 1.0e9) return "--";
  // Longitudes past 180 degrees east are folded to the west: 190 degrees is 684000 arcseconds,
  // minus 1296000 gives -612000, shown as W 170.
  if (x > 648000.0) x -= 1296000.0;
  const char* letter = x > 0 ? positive : negative;
  const double a = std::fabs(x);
  const double fractional = a / 3600.0;
  // Rounding to whole arcseconds happens once before the split into degrees, minutes and seconds,
  // so 59.6 seconds carries into the next minute instead of printing 60.
  const std::int64_t s = RoundHalfEven(a);
  const auto whole = static_cast<int>(s / 3600);
  const auto minutes = static_cast<int>(s % 3600 / 60);
  const auto seconds = static_cast<int>(s % 60);
  // Seconds times 1.667 approximates hundredths of a minute: 12 s gives 20.004, rounded to 20.
  const int hundredths = RoundHalfEvenInt(seconds * 1.667);
  switch (format) {
    case TStrFormat::DDMMSS:
      return Format("%s %d %.2d %.2d", letter, whole, minutes, seconds);
    case TStrFormat::DDMMmm:
      return Format("%s %d %.2d.%.2d", letter, whole, minutes, hundredths);
    case TStrFormat::DDddd:
      // DDddd uses the unrounded value: 47.60333 prints as 47.6033.
      return Format("%s %.4f", letter, fractional);
  }
  return "--";
}

}  // namespace

std::string LatitudeText(double degrees, TStrFormat format) {
  return PositionText(degrees, format, "N", "S");
}

std::string LongitudeText(double degrees, TStrFormat format) {
  return PositionText(degrees, format, "E", "W");
}

}  // namespace kestro

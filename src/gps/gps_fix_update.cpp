/*
 * Turns a received fix into the shared time, altitude and climb values, and decides whether the
 * receiver has gone silent. Both functions work on DateTime values counted in days, so time
 * differences are scaled by 1440 for minutes or 86400 for seconds. Each double passes FitsInt
 * before it is rounded to a whole number.
 */
#include "gps/gps_fix_update.h"

#include <cmath>
#include <limits>

#include "common/rounding.h"

namespace kestro {
namespace {

bool FitsInt(double value) {
  return std::isfinite(value) &&
         std::fabs(value) < static_cast<double>(std::numeric_limits<int>::max());
}

}  // namespace

FixTimeAndClimb ComputeFixTimeAndClimb(DateTime utcTime, int shiftHours, double altitudeFeet,
                                       int previousAlt, DateTime now, DateTime lastFixTime) {
  FixTimeAndClimb result;
  result.GPSTime = utcTime + shiftHours / 24.0;
  result.GPSAlt = FitsInt(altitudeFeet) ? RoundHalfEvenInt(altitudeFeet) : 0;
  const double elapsed = now - lastFixTime;
  if (elapsed > 0) {
    // Days times 1440 gives minutes, so the result is feet per minute; e.g. 500 ft climbed in
    // 0.5/1440 days (30 s) gives 1000.
    const double vsi = (altitudeFeet - previousAlt) / (elapsed * 1440.0);
    result.GPSVSI = FitsInt(vsi) ? RoundHalfEvenInt(vsi) : 0;
  }
  return result;
}

bool WatchdogFindsReceiverSilent(DateTime now, DateTime lastFixTime, int intervalMs) {
  const double seconds = (now - lastFixTime) * 86400.0;
  // A gap too large to round still counts as silence when it is positive.
  if (!FitsInt(seconds)) return seconds > 0;
  const std::int64_t elapsedMs = RoundHalfEven(seconds) * 1000;
  return elapsedMs >= 0 && elapsedMs > intervalMs;
}

}  // namespace kestro

#pragma once

#include "common/date_time.h"

namespace kestro {

// The shared fix values a valid fix gives besides its position, speed and course.
struct FixTimeAndClimb {
  DateTime GPSTime = 0;  // the receiver's UTC time shifted into the user's time
  int GPSAlt = 0;        // whole feet
  int GPSVSI = 0;        // whole feet per minute
};

// GPSTime is UTC plus the shift in hours; GPSAlt the altitude rounded half to even; GPSVSI the
// climb from the previous altitude over the minutes since the last fix (0 when no time passed or
// the division gives no usable number, as for the first fix after start, whose last fix time is
// 0 and whose elapsed time is therefore huge).
[[nodiscard]] FixTimeAndClimb ComputeFixTimeAndClimb(DateTime utcTime, int shiftHours,
                                                     double altitudeFeet, int previousAlt,
                                                     DateTime now, DateTime lastFixTime);

// The watchdog's test: whole seconds since the last fix (rounded half to even) times 1000 is not
// negative and exceeds the interval.
[[nodiscard]] bool WatchdogFindsReceiverSilent(DateTime now, DateTime lastFixTime, int intervalMs);

}  // namespace kestro

#pragma once

#include <string>

#include "gps/nmea_units.h"

namespace kestro {

// A latitude or longitude in degrees as text: "N 47 36 12" (DDMMSS), "N 47 36.20" (DDMMmm, the
// seconds turned into hundredths of a minute), "N 47.6033" (DDddd). North and east are positive;
// 0 reads as south or west. A longitude beyond 180 degrees east is shown as west.
[[nodiscard]] std::string LatitudeText(double degrees, TStrFormat format);
[[nodiscard]] std::string LongitudeText(double degrees, TStrFormat format);

}  // namespace kestro

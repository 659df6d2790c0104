#pragma once

#include <string>

#include "data/airport_record.h"

namespace kestro {

// What the chart window shows for the airport under the mouse.
struct HoverTexts {
  std::string airport;  // "Facility (ID)", the status bar's airport read-out
  std::string runway;   // "5000` ASPH", the longest runway
  std::string fuel;     // "$5.25 (3 days ago)" or "No Fuel info"
  std::string hint;     // the three lines of the tool tip, CR LF between them
};

// ageDays is the age of the airport's 100LL price in whole days.
[[nodiscard]] HoverTexts HoverTextsFor(const Airports& airport, int ageDays);

// "Brg 005, 12.3nm": the bearing rounded half to even to whole degrees, at least three digits,
// and the distance in nautical miles.
[[nodiscard]] std::string NavDistanceText(double courseDeg, double distanceMetre);

}  // namespace kestro

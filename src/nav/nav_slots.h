#pragma once

#include <array>
#include <string>

#include "data/airport_record.h"
#include "planning/leg_state.h"
#include "planning/nearest_airports.h"

namespace kestro {

// The five navigation slots, in the order the slot column lists them.
enum class NavSlot { To = 0, Nearest = 1, Ahead = 2, From = 3, NavPoint = 4 };
inline constexpr int kNavSlotCount = 5;

// A point the pilot chose to steer to (the "Nav Point" command).
struct NavTarget {
  std::string identifier;
  std::string name;
  double lat = 0;
  double lon = 0;
};

// What the slots are filled from.
struct NavSlotInputs {
  double lat = 0;  // the aircraft
  double lon = 0;
  const LegState* leg = nullptr;  // LegCourse and LegDistanceNM measured from the aircraft
  const NavTarget* navPoint = nullptr;
  const NearestAirports* nearest = nullptr;
  const TAirportArray* airports = nullptr;  // the array the nearest search filled
};

// One slot as the column shows it; a slot not shown has empty texts and no legend dot.
struct NavSlotView {
  bool shown = false;
  std::string identifier;
  std::string name;
  std::string info;       // "045 12m" or "045 12m c122.8"
  double bearingDeg = 0;  // true, unrounded, from the aircraft
  double distanceNM = 0;
};

using NavSlotViews = std::array<NavSlotView, kNavSlotCount>;

// Fills the five slots. The nearest airport is left out when it is the To airport, the airport
// ahead when it is the nearest or the To airport.
[[nodiscard]] NavSlotViews ComputeNavSlots(const NavSlotInputs& in);

// "%.3d %dm": bearing and distance rounded half to even.
[[nodiscard]] std::string NavSlotInfo(double bearingDeg, double distanceNM);

}  // namespace kestro

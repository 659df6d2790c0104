#pragma once

#include "app/shared_state.h"
#include "common/date_time.h"
#include "geo/geodesy.h"

namespace kestro {

// The simulated aircraft moves 0.5138 metres a second per knot of speed, on the Clarke 1866
// ellipsoid.
inline constexpr double kSimulatorMetresPerSecondPerKnot = 0.5138;
inline constexpr int kSimulatorEllipsoid = Clarke1866;
// Where a flight starts when no position is known yet.
inline constexpr double kSimulatorStartLat = 38.6;
inline constexpr double kSimulatorStartLon = -90.7;

// The values of the simulator window's spin edits.
struct SimulatorControls {
  int speedKnots = 0;
  int headingDeg = 180;
  int altitudeHundreds = 40;  // hundreds of feet
  int vsiHundreds = 0;        // hundreds of feet per minute
};

// The limits of the altitude spin edit, in hundreds of feet.
inline constexpr int kSimulatorLowestAltitude = 0;
inline constexpr int kSimulatorHighestAltitude = 250;

// What the simulator keeps between its steps.
struct SimulatorState {
  DateTime previousStep = 0;  // UTC clock of the previous step; 0 before the first
  // The altitude with the fractions of a foot that each step's climb leaves: GPSAlt holds whole
  // feet, and a climb rounded at every step would lose a sixth of 500 ft/min at one step a
  // second.
  double altitudeFeet = 0;
};

// Elapsed time longer than this many timer intervals is a pause (the simulator was stopped or
// the program held up), not a climb.
inline constexpr int kSimulatorPauseIntervals = 5;

// One simulated fix, written into the shared fix: GPSTime is the UTC clock plus shiftHours, course,
// speed and vertical speed come from the controls, the altitude climbs by the vertical speed over
// the time since the previous step (one timer interval on the first step and after a pause) within
// the altitude spin edit's limits (starting from the spin edit's altitude on the first step),
// and the position moves by the distance one timer interval
// covers at the speed. Returns the altitude spin edit's new value.
int SimulatorStep(FixState& fix, SimulatorState& simulator, const SimulatorControls& controls,
                  DateTime utcNow, int shiftHours, int intervalMs);

// The heading spin edit steps across north: above 360 it becomes 1, below 1 it becomes 360.
[[nodiscard]] int WrapSimulatorHeading(int heading) noexcept;

}  // namespace kestro

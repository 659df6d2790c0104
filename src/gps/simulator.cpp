/*
 * Moves the simulated aircraft by one timer tick: the controls set course, speed and vertical
 * speed, the altitude adds up the vertical speed over the time since the last tick, and the
 * position moves along a geodesic. SimulatorState carries the unrounded altitude and the previous
 * tick's clock, so every call must get the same state object.
 */
#include "gps/simulator.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"

namespace kestro {

int SimulatorStep(FixState& fix, SimulatorState& simulator, const SimulatorControls& controls,
                  DateTime utcNow, int shiftHours, int intervalMs) {
  fix.GPSTime = utcNow + shiftHours / 24.0;
  fix.GPSCOG = controls.headingDeg;
  fix.GPSSOG = controls.speedKnots;
  fix.GPSVSI = controls.vsiHundreds * 100.0;

  int altitudeSpin = controls.altitudeHundreds;
  if (controls.vsiHundreds == 0) {
    fix.GPSAlt = controls.altitudeHundreds * 100.0;
    simulator.altitudeFeet = fix.GPSAlt;
  } else {
    // One timer interval as a fraction of a day, the unit of DateTime: 1000 ms is about 0.0000116.
    const DateTime interval = intervalMs / 86400000.0;
    DateTime elapsed = utcNow - simulator.previousStep;
    if (simulator.previousStep == 0 || elapsed <= 0 ||
        elapsed > kSimulatorPauseIntervals * interval)
      elapsed = interval;
    // The first step climbs from the altitude the window shows; later steps from the last
    // step's, unless a fix from elsewhere (the receiver) came in between.
    if (simulator.previousStep == 0) {
      simulator.altitudeFeet = controls.altitudeHundreds * 100.0;
    } else if (RoundHalfEven(simulator.altitudeFeet) != RoundHalfEven(fix.GPSAlt)) {
      simulator.altitudeFeet = fix.GPSAlt;
    }
    // Days times 1440 give minutes, times feet per minute give the climb: one second at 5 hundreds
    // ft/min adds 500 / 60, about 8.33 ft.
    simulator.altitudeFeet =
        std::clamp(simulator.altitudeFeet + elapsed * 1440.0 * controls.vsiHundreds * 100.0,
                   kSimulatorLowestAltitude * 100.0, kSimulatorHighestAltitude * 100.0);
    fix.GPSAlt = static_cast<double>(RoundHalfEven(simulator.altitudeFeet));
    altitudeSpin = RoundHalfEvenInt(fix.GPSAlt / 100.0);
  }

  DirectProblem step;
  step.lat1 = fix.GPSLat;
  step.lon1 = fix.GPSLon;
  step.forwardAzimuth = fix.GPSCOG;
  step.distanceMetre = intervalMs / 1000.0 * kSimulatorMetresPerSecondPerKnot * fix.GPSSOG;
  step.ellipsoid = kSimulatorEllipsoid;
  // When the geodesic does not solve, the position stays where it was.
  if (GeodesicDirect(step) == GeodesicSolved) {
    fix.GPSLat = step.lat2;
    fix.GPSLon = step.lon2;
  }
  simulator.previousStep = utcNow;
  return altitudeSpin;
}

int WrapSimulatorHeading(int heading) noexcept {
  if (heading > 360) return 1;
  if (heading < 1) return 360;
  return heading;
}

}  // namespace kestro

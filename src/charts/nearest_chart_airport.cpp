#include "charts/nearest_chart_airport.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geo/geodesy.h"
#include "geo/units.h"

namespace kestro {

namespace {

// The shortest meridian arc per degree of latitude on WGS-84 (at the equator), less a margin for
// rounding, in nautical miles: no two points whose latitudes differ by d degrees lie closer than
// d times this.
constexpr double kMinArcNMPerDegree = 110574.0 * 0.999 / MetresPerNM;

}  // namespace

namespace {

// The airport nearest on a flat map around the position: cheap to find, and usually the one
// the geodesics will find too. -1 for an empty table.
long FlatNearest(const TAirportArray& table, std::size_t n, double lat, double lon) {
  const double shrink = std::cos(lat * 3.14159265358979323846 / 180.0);
  long best = -1;
  double bestSquare = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double dLat = table[i].latitude - lat;
    const double dLon = (table[i].longitude - lon) * shrink;
    const double square = dLat * dLat + dLon * dLon;
    if (best < 0 || square < bestSquare) {
      best = static_cast<long>(i);
      bestSquare = square;
    }
  }
  return best;
}

}  // namespace

NearestChartAirportResult NearestChartAirport(const TAirportArray& table, int count, double minNM,
                                              double lat, double lon) {
  NearestChartAirportResult result;
  const std::size_t n = std::min(table.size(), static_cast<std::size_t>(std::max(count, 0)));
  // The flat guess, measured exactly, bounds the answer from above: an airport that is surely
  // farther can be passed over, since it could neither be the nearest nor change which of the
  // nearest the scan keeps.
  double bound = result.distanceNM;
  if (const long guess = FlatNearest(table, n, lat, lon); guess >= 0) {
    const Airports& airport = table[static_cast<std::size_t>(guess)];
    if (const auto cd = TryCourseAndDistance(lat, lon, airport.latitude, airport.longitude)) {
      const double distanceNM = cd->distanceMetre / MetresPerNM;
      if (distanceNM > minNM) bound = std::min(bound, distanceNM);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Airports& airport = table[i];
    // Only a sure "too far" is passed over; a latitude that is not a number is computed, and
    // then counts as a failed computation.
    const double atLeastNM = std::fabs(airport.latitude - lat) * kMinArcNMPerDegree;
    if (atLeastNM > bound || atLeastNM >= result.distanceNM) continue;
    const auto cd = TryCourseAndDistance(lat, lon, airport.latitude, airport.longitude);
    const double course = cd ? cd->courseDeg : 0.0;
    const double distanceNM = (cd ? cd->distanceMetre : 10000.0) / MetresPerNM;
    if (minNM < distanceNM && distanceNM < result.distanceNM) {
      result = {static_cast<long>(i), distanceNM, course};
    }
  }
  return result;
}

}  // namespace kestro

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

NearestChartAirportResult NearestChartAirport(const TAirportArray& table, int count, double minNM,
                                              double lat, double lon) {
  NearestChartAirportResult result;
  const std::size_t n = std::min(table.size(), static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < n; ++i) {
    const Airports& airport = table[i];
    // Only a sure "too far" is passed over; a latitude that is not a number is computed, and
    // then counts as a failed computation.
    if (std::fabs(airport.latitude - lat) * kMinArcNMPerDegree >= result.distanceNM) continue;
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

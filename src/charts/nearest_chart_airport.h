#pragma once

#include "data/airport_record.h"

namespace kestro {

struct NearestChartAirportResult {
  long index = -1;  // into the table; -1 when none was taken
  double distanceNM = 10000;
  double courseDeg = 0;
};

// The airport of the first count entries of the table nearest to the position, farther than
// minNM. An airport is taken when minNM < distance < the best so far (strict on both sides), so
// of equal distances the first one stays; a distance that cannot be computed counts as 10,000
// metres at course 0. Airports that surely lie farther than the answer (their latitude alone puts
// them beyond the best distance so far, or beyond the airport nearest on a flat map, measured
// exactly) are passed over without computing their geodesic: no geodesic between two latitudes
// is shorter than the meridian arc between them. The result is the same as the plain scan's.
[[nodiscard]] NearestChartAirportResult NearestChartAirport(const TAirportArray& table, int count,
                                                            double minNM, double lat, double lon);

}  // namespace kestro

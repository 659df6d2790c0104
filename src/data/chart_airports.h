#pragma once

#include "data/airport_record.h"

namespace kestro {

// The airports of the chart on show, whose FBO summaries a saved price file refreshes.
struct ChartAirports {
  TAirportArray AirportTable;
  int AirportCount = 0;
};

}  // namespace kestro

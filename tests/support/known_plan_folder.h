#pragma once

// A data folder whose fuel-stop plans are known: DEP to DST, 120 NM due north, with AAA half way
// selling 100LL at $5.99 and BBB at 90 NM at $1.00. BBB is the fuel report's last line, so AAA is
// the only candidate. At 120 kt and 10 GPH (12 NM a gallon), 50 gallons of capacity, $20 a stop,
// 10 gallons at the start, 25 at the end and 5 at each landing, AAA is reached with 5 gallons and
// more than 25 must be left after the last 60 NM: the plans buy 30 to 45 gallons at AAA.

#include <string>
#include <vector>

#include "planning/enroute_fixture.h"

namespace kestro::testing {

class KnownPlanFolder {
 public:
  KnownPlanFolder() {
    using route_fixture::FixtureAirport;
    const GeoPoint dep{37.0, -122.0};
    std::vector<FixtureAirport> airports = {
        {"DEP", "DEPARTURE FIELD", dep.lat, dep.lon, std::nullopt},
        {"AAA", "HALF WAY FIELD", 38.0, -122.0, "$5.99"},
        {"BBB", "CHEAP FIELD", 38.5, -122.0, "$1.00"},
        {"DST", "DESTINATION FIELD", 39.0, -122.0, std::nullopt},
    };
    AirportDatabase database;
    FBOPriceFile fbos;
    folder_.Write(airports, database, fbos);
  }

  // The data folder, ending in "/".
  [[nodiscard]] std::string DataFolder() const { return folder_.path().string() + "/"; }

  // The settings lines of the plans below (section Options).
  static constexpr const char* kSettings =
      "Speed=120\r\nGPH=10\r\nFOB=50\r\nStopCost=20\r\nRouteRange=15\r\n";
  static inline const std::vector<std::string> kPlans = {
      "$199.70 : AAA(30): DST(30)", "$229.65 : AAA(35): DST(35)", "$259.60 : AAA(40): DST(40)",
      "$289.55 : AAA(45): DST(45)"};

 private:
  route_fixture::FixtureFolder folder_;
};

}  // namespace kestro::testing

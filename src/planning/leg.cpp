#include "planning/leg.h"

#include <cmath>
#include <utility>

#include "common/ascii_case.h"
#include "common/format.h"
#include "common/rounding.h"
#include "data/airport_database.h"
#include "data/extract_columns.h"
#include "geo/geodesy.h"
#include "geo/units.h"

namespace kestro {

namespace {

// Readouts beyond this (a cruise speed of a millionth of a knot from a hand-edited settings file)
// are no time or fuel a pilot can use, and would overflow the whole numbers they are shown in.
constexpr double kLargestReadout = 1e9;

void SetEnd(LegState& leg, LegEnd end, double lat, double lon, std::string id, std::string name) {
  if (end == LegEnd::From) {
    leg.FromLat = lat;
    leg.FromLon = lon;
    leg.FromId = std::move(id);
    leg.FromName = std::move(name);
  } else {
    leg.ToLat = lat;
    leg.ToLon = lon;
    leg.ToId = std::move(id);
    leg.ToName = std::move(name);
  }
}

}  // namespace

bool ResolveEndpoint(const AirportDatabase& database, LegState& leg, LegEnd end,
                     std::string_view typed) {
  std::optional<AirportFields> fields;
  try {
    fields = LookupAirport(database, typed);
  } catch (...) {
    // A lookup that fails (a stale index) finds nothing: the end must not keep the airport
    // typed before while the field shows another.
    SetEnd(leg, end, 0, 0, {}, {});
    throw;
  }
  const bool found = fields.has_value();
  double lat = 0;
  double lon = 0;
  std::string id;
  std::string name;
  if (fields) {
    const AirportPosition position = PositionFromFields(*fields);
    lat = position.lat;
    lon = position.lon;
    id = ToUpperAscii(typed);
    name = (*fields)[kFacFacilityName];
  }
  SetEnd(leg, end, lat, lon, std::move(id), std::move(name));
  return found;
}

std::string FormatLegTime(double distanceNM, double cruiseSpeedKt) {
  if (cruiseSpeedKt == 0) return "-";
  const double exactMinutes = distanceNM / cruiseSpeedKt * 60.0;
  if (!(std::fabs(exactMinutes) < kLargestReadout)) return "-";
  const auto minutes = RoundHalfEven(exactMinutes);
  if (minutes < 60) return Format("%d Min", static_cast<int>(minutes));
  return Format("%dh %dm", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
}

std::string FormatLegFuel(double distanceNM, double cruiseSpeedKt, double fuelBurnGPH) {
  if (fuelBurnGPH == 0 || cruiseSpeedKt == 0) return "-";
  const double gallons = fuelBurnGPH * distanceNM / cruiseSpeedKt;
  if (!(std::fabs(gallons) < kLargestReadout)) return "-";
  return Format("%.1f Gal", gallons);
}

LegReadouts ComputeLeg(LegState& leg, double lat1, double lon1, double lat2, double lon2,
                       double cruiseSpeedKt, double fuelBurnGPH) {
  if (lat1 == 0 || lon1 == 0 || lat2 == 0 || lon2 == 0) return {};
  const CourseDistance cd = CourseAndDistance(lat1, lon1, lat2, lon2);
  leg.LegCourse = cd.courseDeg;
  leg.LegDistanceNM = meterToNm(cd.distanceMetre);
  LegReadouts readouts;
  readouts.bearing = Format("%.3d", static_cast<int>(RoundHalfEven(leg.LegCourse)));
  readouts.distance = Format("%d NM", static_cast<int>(RoundHalfEven(leg.LegDistanceNM)));
  readouts.time = FormatLegTime(leg.LegDistanceNM, cruiseSpeedKt);
  readouts.fuel = FormatLegFuel(leg.LegDistanceNM, cruiseSpeedKt, fuelBurnGPH);
  return readouts;
}

}  // namespace kestro

/*
 * Makes a looked-up airport the navigation point. When it is found, the point gets its position,
 * the identifier as passed in and its facility name; otherwise nothing changes.
 */
#include "app/nav_point.h"

#include "data/airport_database.h"
#include "data/extract_columns.h"

namespace kestro {

bool SetNavPointToAirport(const AirportDatabase& database, NavPoint& point,
                          std::string_view identifier) {
  const std::optional<AirportFields> fields = LookupAirport(database, identifier);
  if (!fields) return false;
  const AirportPosition position = PositionFromFields(*fields);
  point.NavPointLat = position.lat;
  point.NavPointLon = position.lon;
  point.NavPointId = std::string(identifier);
  point.NavPointName = (*fields)[kFacFacilityName];
  return true;
}

}  // namespace kestro

/*
 * Turns the fuel report's rows into priced stop candidates, then measures once per search every
 * leg the planner can fly. BuildFuelCandidates runs first, and its candidates, in row order, feed
 * FuelLegTable::Measure. The search then reads the resulting table of rounded distances through
 * its index-based accessors. Both functions let pending window messages run through the pump.
 */
#include "planning/fuel_planner_candidates.h"

#include <stdexcept>

#include "common/rounding.h"
#include "common/user_messages.h"
#include "data/airport_database.h"
#include "geo/geodesy.h"
#include "geo/units.h"

namespace kestro {
namespace {

// Rounds the geodesic distance to whole nautical miles half to even, so 12.5 NM becomes 12 and
// 13.5 becomes 14.
[[nodiscard]] int LegNM(double lat1, double lon1, double lat2, double lon2) noexcept {
  return RoundHalfEvenInt(meterToNm(CourseAndDistance(lat1, lon1, lat2, lon2).distanceMetre));
}

void Tell(UserMessages* messages, const std::string& text) {
  if (messages != nullptr) messages->Error(text);
}

}  // namespace

std::vector<FuelCandidate> BuildFuelCandidates(const AirportDatabase& database,
                                               UserMessages* messages,
                                               std::span<const ReportRow> rows,
                                               const EventPump& pump) {
  std::vector<FuelCandidate> candidates;
  // With fewer than two rows only the last row exists, and it is never a candidate.
  if (rows.size() < 2) return candidates;
  candidates.reserve(rows.size() - 1);
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const ReportRow& row = rows[i];
    FuelCandidate candidate;
    candidate.identifier = row.identifier;
    // A row without a price is checked before the lookup, so it causes no database access and no
    // pump.
    if (!row.price100LL) {
      Tell(messages, "The fuel price of " + candidate.identifier +
                         " cannot be read; the planner leaves it out");
      continue;
    }
    candidate.pricePerGal = *row.price100LL;
    if (const auto fields = LookupAirport(database, candidate.identifier)) {
      const AirportPosition position = PositionFromFields(*fields);
      candidate.lat = position.lat;
      candidate.lon = position.lon;
    } else {
      // The candidate is still kept, with lat and lon at 0, which HasPosition reads as no
      // position.
      Tell(messages, "Should not Happen : " + candidate.identifier);
    }
    candidates.push_back(std::move(candidate));
    PumpEvents(pump);
  }
  return candidates;
}

FuelLegTable::FuelLegTable(std::vector<bool> hasPosition, std::vector<int> fromDepartureNM,
                           std::vector<int> betweenNM, std::vector<int> toDestinationNM)
    : count_(static_cast<int>(hasPosition.size())),
      hasPosition_(std::move(hasPosition)),
      fromDepartureNM_(std::move(fromDepartureNM)),
      betweenNM_(std::move(betweenNM)),
      toDestinationNM_(std::move(toDestinationNM)) {
  // Each list needs one entry per candidate, and the between list needs count squared, or the
  // accessors would index past their ends.
  const auto count = static_cast<size_t>(count_);
  if (fromDepartureNM_.size() != count || toDestinationNM_.size() != count ||
      betweenNM_.size() != count * count) {
    throw std::invalid_argument("FuelLegTable: the leg lists do not match the candidates");
  }
}

FuelLegTable FuelLegTable::Measure(std::span<const FuelCandidate> candidates, double fromLat,
                                   double fromLon, double toLat, double toLon,
                                   const EventPump& pump) {
  const size_t count = candidates.size();
  std::vector<bool> hasPosition(count);
  std::vector<int> fromDeparture(count, 0);
  std::vector<int> between(count * count, 0);
  std::vector<int> toDestination(count, 0);
  for (size_t i = 0; i < count; ++i) {
    const FuelCandidate& a = candidates[i];
    hasPosition[i] = a.HasPosition();
    toDestination[i] = LegNM(a.lat, a.lon, toLat, toLon);
    // A candidate without a position keeps 0 from the departure and gets no legs to later
    // candidates and no pump, but its destination leg was measured above from 0, 0.
    if (!a.HasPosition()) continue;
    fromDeparture[i] = LegNM(fromLat, fromLon, a.lat, a.lon);
    // Only pairs with i before j are measured: with 3 candidates the 9-entry table gets (0,1),
    // (0,2) and (1,2). The rest stay 0, which is why BetweenNM needs from below to.
    for (size_t j = i + 1; j < count; ++j) {
      const FuelCandidate& b = candidates[j];
      if (b.HasPosition()) between[i * count + j] = LegNM(a.lat, a.lon, b.lat, b.lon);
    }
    PumpEvents(pump);
  }
  return FuelLegTable(std::move(hasPosition), std::move(fromDeparture), std::move(between),
                      std::move(toDestination));
}

}  // namespace kestro

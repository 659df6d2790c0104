/*
 * Decides whether the chart window should show a chart for the aircraft's position. It works from
 * a snapshot of the window's state and two queries that are called only when needed. It returns an
 * action and calls nothing on the window itself.
 */
#include "gps/chart_follow.h"

#include "geo/geodesy.h"
#include "geo/units.h"

namespace kestro {

ChartFollowAction DecideChartFollowing(const ChartFollowInputs& in,
                                       const ChartFollowQueries& queries) {
  if (!in.centreOnPlane || in.busy) return ChartFollowAction::None;
  // The airport-diagram branch returns in every case, so the distance test below never runs there.
  if (in.recentreDistanceNM > 1.0 && in.nearestAirportNM < 2.0 && in.airportDiagramMode) {
    const std::string found = queries.chartForPosition ? queries.chartForPosition() : "";
    return found != in.currentChartName ? ChartFollowAction::ShowForced : ChartFollowAction::None;
  }
  const double distanceNM =
      CourseAndDistance(in.centreLat, in.centreLon, in.lat, in.lon).distanceMetre / MetresPerNM;
  if (distanceNM > in.recentreDistanceNM) return ChartFollowAction::Show;
  if (queries.insideCurrentChart && !queries.insideCurrentChart()) return ChartFollowAction::Show;
  return ChartFollowAction::None;
}

}  // namespace kestro

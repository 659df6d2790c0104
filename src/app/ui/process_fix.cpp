#include "app/ui/process_fix.h"

#include <exception>

#include "common/rounding.h"
#include "planning/nearest_airports.h"

namespace kestro {
namespace {

// Clears the re-entry guard however the display steps end.
class GuardRelease {
 public:
  explicit GuardRelease(bool& guard) : guard_(guard) {}
  ~GuardRelease() { guard_ = false; }
  GuardRelease(const GuardRelease&) = delete;
  GuardRelease& operator=(const GuardRelease&) = delete;

 private:
  bool& guard_;
};

}  // namespace

void FixDistributor::ProcessFix() {
  FixState& fix = state_.fix;
  // 1. The nearest airports of this fix, for the chart following, the track log and the
  // navigation window.
  findNearestAirports();
  // 2. The flight log is offered once neither the GPS nor the simulator gives fixes.
  const bool portOpen = hooks_.portOpen && hooks_.portOpen();
  const bool simulating = hooks_.simulatorRunning && hooks_.simulatorRunning();
  if (!portOpen && !simulating && hooks_.saveFlightLog) hooks_.saveFlightLog();
  // 3. The track log.
  if (hooks_.trackStep) hooks_.trackStep();
  // 4. The display steps run once at a time.
  if (fix.processingFix) return;
  fix.processingFix = true;
  const GuardRelease release(fix.processingFix);
  // 5. The leg from the aircraft to TO, timed at the ground speed.
  state_.settings.CruiseSpeed = fix.GPSSOG;
  if (hooks_.computeLeg)
    hooks_.computeLeg(fix.GPSLat, fix.GPSLon, state_.leg.ToLat, state_.leg.ToLon);
  // 6. and 7. The chart follows and marks the aircraft.
  if (ChartFollowTarget* chart = hooks_.chart ? hooks_.chart() : nullptr) {
    followChart(*chart);
    if (state_.chart.CurrentChart.Loaded && !chart->settlePending()) {
      chart->markPosition(fix.GPSLat, fix.GPSLon);
    }
  }
  // 8. The GPS window; 9. the navigation window.
  if (hooks_.showGpsValues) hooks_.showGpsValues();
  if (hooks_.updateNavigation) hooks_.updateNavigation();
  // 10. The guard is cleared by release.
}

void FixDistributor::findNearestAirports() {
  const FixState& fix = state_.fix;
  // No fix (after a stop the fix is zeroed): no airport is near.
  if (fix.GPSLat == 0 && fix.GPSLon == 0) {
    state_.nearest = NearestAirports{};
    state_.nearestAirports.clear();
    return;
  }
  const double range = hooks_.navRange ? hooks_.navRange() : kInitialNavRange;
  try {
    state_.nearest =
        FindNearestAirports(state_.airports, state_.fbos, RoundHalfEvenInt(range),
                            state_.nearestAirports, fix.GPSLat, fix.GPSLon, fix.GPSCOG);
  } catch (const std::exception& failure) {
    state_.nearest = NearestAirports{};
    state_.nearestAirports.clear();
    // Fixes come every second: the message is said once, not at every fix.
    if (!searchFailureSaid_ && hooks_.reportError) hooks_.reportError(failure.what());
    searchFailureSaid_ = true;
  }
}

void FixDistributor::followChart(ChartFollowTarget& chart) {
  const FixState& fix = state_.fix;
  ChartFollowInputs in;
  in.centreOnPlane = chart.centreOnPlane();
  in.busy = chart.busy();
  in.airportDiagramMode = chart.airportDiagramMode();
  in.recentreDistanceNM = state_.RecentreDistanceNM;
  in.nearestAirportNM = state_.nearest.nearest.distanceNM;
  in.centreLat = chart.centreLat();
  in.centreLon = chart.centreLon();
  in.lat = fix.GPSLat;
  in.lon = fix.GPSLon;
  in.currentChartName = state_.chart.CurrentChart.FileName;
  ChartFollowQueries queries;
  bool searchFailed = false;
  queries.chartForPosition = [&]() -> std::string {
    if (!hooks_.chartForPosition) return in.currentChartName;
    try {
      return hooks_.chartForPosition(in.airportDiagramMode, fix.GPSLat, fix.GPSLon);
    } catch (const std::exception&) {
      // A chart file that does not read: the chart on show stays.
      searchFailed = true;
      return in.currentChartName;
    }
  };
  queries.insideCurrentChart = [&] {
    return InsideCurrentChart(state_.chart.CurrentChart, fix.GPSLat, fix.GPSLon);
  };
  switch (DecideChartFollowing(in, queries)) {
    case ChartFollowAction::None:
      break;
    case ChartFollowAction::ShowForced:
      if (!searchFailed) chart.showChartAt(true, fix.GPSLat, fix.GPSLon);
      break;
    case ChartFollowAction::Show:
      chart.showChartAt(false, fix.GPSLat, fix.GPSLon);
      break;
  }
}

}  // namespace kestro

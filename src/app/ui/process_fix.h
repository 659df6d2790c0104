#pragma once

#include <functional>
#include <string>

#include "app/shared_state.h"
#include "gps/chart_follow.h"

namespace kestro {

// The steps of the fix distribution that belong to other windows and logs. Each is optional: a
// step whose hook is empty is left out.
struct ProcessFixHooks {
  std::function<bool()> portOpen;          // the GPS port is open
  std::function<bool()> simulatorRunning;  // the simulator's timer runs
  std::function<void()> saveFlightLog;     // step 2: offered once the GPS and simulator stopped
  std::function<void()> trackStep;         // step 3: the track log
  std::function<void(double lat1, double lon1, double lat2, double lon2)> computeLeg;  // step 5
  std::function<ChartFollowTarget*()> chart;  // steps 6 and 7: the chart window, once made
  // Step 6: the chart the data folder has for the position with force on (a chart search in
  // airport-diagram mode); may throw DataError, which leaves the chart as it is.
  std::function<std::string(bool diagramMode, double lat, double lon)> chartForPosition;
  std::function<void()> showGpsValues;     // step 8: the GPS window
  std::function<void()> updateNavigation;  // step 9: the navigation window
  // The navigation window's range in NM, the nearest-airport search's start radius.
  std::function<double()> navRange;
  // A failure of the nearest-airport search (an unreadable data file), said once per run.
  std::function<void(const std::string&)> reportError;
};

// ProcessFix: spreads the shared fix, real or simulated, to every consumer in a fixed order. The
// nearest-airport search, the flight-log offer and the track step run for every call; the display
// steps do not run again while an outer call is still drawing (a window that lets messages run
// can receive the next fix meanwhile).
class FixDistributor {
 public:
  static constexpr double kInitialNavRange = 40;

  FixDistributor(SharedState& state, ProcessFixHooks hooks)
      : state_(state), hooks_(std::move(hooks)) {}

  void ProcessFix();

  [[nodiscard]] ProcessFixHooks& hooks() noexcept { return hooks_; }

 private:
  void findNearestAirports();
  void followChart(ChartFollowTarget& chart);

  SharedState& state_;
  ProcessFixHooks hooks_;
  bool searchFailureSaid_ = false;
};

}  // namespace kestro

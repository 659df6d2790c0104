#pragma once

#include <functional>
#include <string>

namespace kestro {

// The chart window as the fix distribution sees it: the chart window implements this, and tests
// record the calls.
class ChartFollowTarget {
 public:
  virtual ~ChartFollowTarget() = default;
  // Shows the chart for the position centred on it (force: look for the chart even while the
  // one on show still covers the position).
  virtual void showChartAt(bool force, double lat, double lon) = 0;
  // Draws the aircraft mark at the position on the chart on show.
  virtual void markPosition(double lat, double lon) = 0;
  [[nodiscard]] virtual bool busy() const = 0;           // a redraw is running
  [[nodiscard]] virtual bool settlePending() const = 0;  // the settle timer runs
  [[nodiscard]] virtual bool centreOnPlane() const = 0;
  [[nodiscard]] virtual bool airportDiagramMode() const = 0;
  [[nodiscard]] virtual double centreLat() const = 0;
  [[nodiscard]] virtual double centreLon() const = 0;
  // The centre-on-plane button: enabled or not, and its mode on or off.
  virtual void setCentreOnPlaneButton(bool enabled, bool on) = 0;
};

// What the chart window's state says about the aircraft's position.
struct ChartFollowInputs {
  bool centreOnPlane = false;
  bool busy = false;
  bool airportDiagramMode = false;
  double recentreDistanceNM = 5.0;
  double nearestAirportNM = 100000;  // the nearest airport of the last search
  double centreLat = 0;
  double centreLon = 0;
  double lat = 0;  // the aircraft
  double lon = 0;
  std::string currentChartName;
};

// Asked only when the decision needs them: looking for a chart reads the data folder.
struct ChartFollowQueries {
  std::function<std::string()> chartForPosition;  // the chart search with force on
  std::function<bool()> insideCurrentChart;
};

enum class ChartFollowAction {
  None,
  ShowForced,  // showChartAt(true, aircraft)
  Show,        // showChartAt(false, aircraft)
};

// Near an airport in airport-diagram mode (recentre distance above 1 NM, nearest airport under
// 2 NM) the diagram that covers the aircraft is shown when it is not the chart on show; otherwise
// the chart is re-centred once the aircraft is more than the recentre distance from the chart's
// centre or has left the chart. Nothing happens unless centre-on-plane is on and no redraw runs.
[[nodiscard]] ChartFollowAction DecideChartFollowing(const ChartFollowInputs& in,
                                                     const ChartFollowQueries& queries);

}  // namespace kestro

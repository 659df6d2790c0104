#pragma once

#include "charts/ui/map_form.h"
#include "gps/chart_follow.h"

namespace kestro {

// The chart window as the fix distribution sees it: the window knows nothing of the GPS, the GPS
// nothing of the window.
class MapFormFollower : public ChartFollowTarget {
 public:
  explicit MapFormFollower(TMapForm& chart) : chart_(chart) {}

  void showChartAt(bool force, double lat, double lon) override {
    chart_.ShowChartAt(force, lat, lon);
  }
  void markPosition(double lat, double lon) override { chart_.MarkPosition(lat, lon); }
  [[nodiscard]] bool busy() const override { return chart_.busy(); }
  [[nodiscard]] bool settlePending() const override { return chart_.SettleTimer->isActive(); }
  [[nodiscard]] bool centreOnPlane() const override { return chart_.centreOnPlane(); }
  [[nodiscard]] bool airportDiagramMode() const override { return chart_.airportDiagramMode(); }
  [[nodiscard]] double centreLat() const override { return chart_.CentreLat; }
  [[nodiscard]] double centreLon() const override { return chart_.CentreLon; }
  void setCentreOnPlaneButton(bool enabled, bool on) override {
    chart_.setCentreOnPlaneButton(enabled);
    if (on) chart_.PlaneBtn->click();
  }

 private:
  TMapForm& chart_;
};

}  // namespace kestro

// The main window's side of the navigation window: its button, the fix distribution's step that
// redraws it, and what the navigation window may ask of the other windows.
#include "app/ui/main_gps.h"
#include "app/ui/main_window.h"
#include "app/ui/options_window.h"
#include "charts/ui/map_form.h"
#include "nav/ui/nav_form.h"

namespace kestro {

void TMain::attachNavigation(TNavForm* navigation) {
  navigation_ = navigation;
  NavFormLinks links;
  links.portOpen = [this] { return gps_ && gps_->gps().ComOpen(); };
  links.simulatorRunning = [this] { return GPSSimTimer->isActive(); };
  links.gpsStatusPanelVisible = [this] { return gps_ && !gps_->form().GPSStatusPanel->isHidden(); };
  links.chartVisible = [this] { return chart_ != nullptr && chart_->isVisible(); };
  links.chartLoaded = [this] { return state_.chart.CurrentChart.Loaded; };
  links.redrawChart = [this] {
    if (chart_ != nullptr) chart_->RedrawChart();
  };
  links.showAirportInfo = [this](const QString& identifier) { showAirportInfo(identifier); };
  links.showChartAtAircraft = [this] {
    if (chart_ == nullptr || state_.fix.GPSLat == 0) return;
    // The chart stays where the pilot looks instead of following the aircraft away.
    chart_->setCentreOnPlaneButton(chart_->PlaneBtn->isEnabled());
    showChartAt(state_.fix.GPSLat, state_.fix.GPSLon);
  };
  links.nightColorItem = [this] {
    return options_ != nullptr ? options_->NightColor->currentIndex() : -1;
  };
  links.mainFrame = [this] { return frameGeometry(); };
  navigation_->setLinks(std::move(links));
  if (gps_) {
    ProcessFixHooks& steps = gps_->distributor().hooks();
    steps.updateNavigation = [this] { navigation_->UpdateNavWindow(NavRedraw::NewFix); };
    steps.navRange = [this] { return navigation_->NavRange; };
  }
  connect(NavBtn, &QToolButton::clicked, this,
          [this] { navigation_->setVisible(!navigation_->isVisible()); });
}

}  // namespace kestro

#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>

#include "app/shared_state.h"
#include "app/widgets/program_clock.h"
#include "common/user_messages.h"
#include "gps/chart_follow.h"
#include "gps/ui/gps_component.h"
#include "gps/ui/gps_form.h"

namespace kestro {

// What starting and stopping the GPS does to the rest of the program.
struct GpsLinkHooks {
  std::function<void()> processFix;            // spreads the shared fix to every consumer
  std::function<void()> reapplyOptions;        // restores CruiseSpeed from the settings
  std::function<void()> recomputeLeg;          // the main window's leg from FROM to TO
  std::function<void()> rerunFromTo;           // the change handling of TO, then FROM
  std::function<void(bool)> enableMapButtons;  // the "Map" buttons beside FROM and TO
  std::function<ChartFollowTarget*()> chart;   // the chart window, once there is one
};

// Starts and stops the GPS from the GPS window's button, turns the component's events into the
// shared fix and the window's state, and switches off a receiver that went silent.
class GpsLink : public QObject {
  Q_OBJECT

 public:
  static constexpr int kWatchdogMs = 10000;

  GpsLink(SharedState& state, TGPS& gps, TGPSForm& form, ProgramClock& clock,
          UserMessages& messages, GpsLinkHooks hooks, QObject* parent = nullptr);

  // Starts the GPS when the button's Tag is 0, stops it otherwise.
  void GPSBtnClick();
  [[nodiscard]] bool running() const { return form_.tag() != 0; }
  // The program ends: the port closes and the watchdog stops, so a receiver that falls silent
  // cannot stop the GPS (and ask about the flight log again) while the program asks its last
  // questions.
  void Close();

  // The component's handlers, assigned at every start.
  void OnValidFix(double Lat, double Lon, double SOG, double COG);
  void OnFixQuality(const QString& Quality, int FixQ);
  void OnFixProgress(const QString& Progress, int FixD);
  // Auto-detection takes the component over: the handlers go until the next start.
  void removeHandlers();

  // The fix distribution's step for this window: the values of the shared fix.
  void ShowFixValues();

  [[nodiscard]] ProgramTimer& GPSWatchdogTimer() { return *watchdog_; }
  void GPSWatchdogTimerTimer();

 private:
  void Start();
  void Stop();

  SharedState& state_;
  TGPS& gps_;
  TGPSForm& form_;
  ProgramClock& clock_;
  UserMessages& messages_;
  GpsLinkHooks hooks_;
  std::unique_ptr<ProgramTimer> watchdog_;
  QMetaObject::Connection validFix_;
  QMetaObject::Connection fixQuality_;
  QMetaObject::Connection fixProgress_;
};

}  // namespace kestro

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/ui/process_fix.h"
#include "app/widgets/program_clock.h"
#include "gps/chart_follow.h"
#include "gps/ui/gps_auto_detect.h"
#include "gps/ui/gps_component.h"
#include "gps/ui/gps_form.h"
#include "gps/ui/gps_link.h"
#include "gps/ui/serial_port_list.h"

namespace kestro {

class TMain;

// The GPS as the main window owns it: the one TGPS component, the GPS window, the link that
// starts and stops it with its watchdog, and the fix distribution ProcessFix.
class MainGps {
 public:
  MainGps(TMain& main, ProgramClock& clock, const SerialPortList& ports);
  ~MainGps();
  MainGps(const MainGps&) = delete;
  MainGps& operator=(const MainGps&) = delete;

  [[nodiscard]] TGPS& gps() { return *gps_; }
  [[nodiscard]] TGPSForm& form() { return *form_; }
  [[nodiscard]] GpsLink& link() { return *link_; }
  [[nodiscard]] FixDistributor& distributor() { return distributor_; }
  void ProcessFix() { distributor_.ProcessFix(); }

  // The chart window, once it exists: it follows the aircraft.
  void setChart(ChartFollowTarget* chart) { chart_ = chart; }
  // The recorded log becomes the receiver: Start plays it at its own pace times speed.
  void UseReplay(const std::filesystem::path& log, double speed);

  // The main window's GPS button: shows the GPS window when hidden, hides it when shown.
  void GPS1Click();
  // The options were applied: the window's layout follows "Show Latitude / Longitude".
  void SettingsApplied();
  // The main window closes: the port closes when open.
  void Close();
  // Auto-detection for the options window: the port text found, or nothing. Refused with a
  // message while the GPS is on, whose port it would take away: then the text is empty.
  [[nodiscard]] std::optional<std::string> DetectPort(const GpsAutoDetect::Progress& progress);

 private:
  TMain& main_;
  ProgramClock& clock_;
  const SerialPortList& ports_;
  ChartFollowTarget* chart_ = nullptr;
  std::unique_ptr<TGPS> gps_;
  std::unique_ptr<TGPSForm> form_;
  FixDistributor distributor_;
  std::unique_ptr<GpsLink> link_;
};

}  // namespace kestro

/*
 * Builds and wires the main window's GPS: a TGPS that asks a factory for its byte source, the GPS
 * window, a GpsLink that runs the connection, and a FixDistributor whose steps call back into the
 * main window. Each fix goes from the link's processFix hook into the distributor, which saves the
 * flight log, steps the track, recomputes the leg and moves the chart through the hooks set here.
 * The chart pointer starts null and the hooks read it each time they run, so setChart may come
 * later.
 */
#include "app/ui/main_gps.h"

#include "app/ui/main_window.h"
#include "app/ui/options_window.h"
#include "charts/chart_catalogue.h"
#include "gps/ui/byte_source_replay.h"
#include "gps/ui/gps_byte_sources.h"

namespace kestro {

// distributor_ starts with empty hooks and is filled at the end; members are built in declaration
// order, so gps_ and form_ exist before link_.
MainGps::MainGps(TMain& main, ProgramClock& clock, const SerialPortList& ports)
    : main_(main), clock_(clock), ports_(ports), distributor_(main.state(), {}) {
  // The factory is called each time the GPS opens a port, which is what lets UseReplay replace it
  // later.
  gps_ =
      std::make_unique<TGPS>(clock_, [this](const std::string& port, int baud, std::string& error) {
        return MakeByteSource(port, baud, ports_, clock_, error);
      });
  form_ = std::make_unique<TGPSForm>(&main_);
  form_->placeBeside(main_.frameGeometry());

  SharedState& state = main_.state();
  GpsLinkHooks link;
  link.processFix = [this] { distributor_.ProcessFix(); };
  link.reapplyOptions = [this] {
    if (main_.options() != nullptr) main_.options()->ApplySettings();
  };
  link.recomputeLeg = [this, &state] {
    main_.ComputeLeg(state.leg.FromLat, state.leg.FromLon, state.leg.ToLat, state.leg.ToLon);
  };
  link.rerunFromTo = [this] {
    main_.ResolveEndpoint(main_.ToEdit);
    main_.ResolveEndpoint(main_.FromEdit);
  };
  link.enableMapButtons = [this](bool enabled) {
    main_.DepMapBtn->setEnabled(enabled);
    main_.DstMapBtn->setEnabled(enabled);
  };
  link.chart = [this] { return chart_; };
  link_ = std::make_unique<GpsLink>(state, *gps_, *form_, clock_, main_.messages(), link);

  ProcessFixHooks& steps = distributor_.hooks();
  steps.portOpen = [this] { return gps_->ComOpen(); };
  steps.simulatorRunning = [this] {
    return main_.GPSSimTimer != nullptr && main_.GPSSimTimer->isActive();
  };
  steps.saveFlightLog = [this] { main_.SaveFlightLog(); };
  steps.trackStep = [this] { main_.TrackStep(gps_->ComOpen(), clock_.Now()); };
  steps.computeLeg = [this](double lat1, double lon1, double lat2, double lon2) {
    main_.ComputeLeg(lat1, lon1, lat2, lon2);
  };
  steps.chart = [this] { return chart_; };
  steps.chartForPosition = [&state](bool diagramMode, double lat, double lon) {
    return FindChartFor(state.airports.DataFolder, state.chart.CurrentChart, diagramMode, true, lat,
                        lon);
  };
  steps.showGpsValues = [this] { link_->ShowFixValues(); };
  steps.reportError = [this](const std::string& text) { main_.messages().Error(text); };
}

// The port is marked closed while gps_ still exists, before the members are destroyed.
MainGps::~MainGps() {
  gps_->setComOpen(false);
}

void MainGps::UseReplay(const std::filesystem::path& log, double speed) {
  main_.state().fix.replaying = true;
  // The port name and baud rate are ignored: whatever the options say, the recorded log becomes
  // the source, played at its recorded pace times speed.
  gps_->setSourceFactory([this, log, speed](const std::string&, int, std::string&) {
    return std::make_unique<ReplayByteSource>(log, speed, clock_);
  });
}

void MainGps::GPS1Click() {
  form_->setVisible(!form_->isVisible());
}

void MainGps::SettingsApplied() {
  form_->ApplyLayout(main_.state().settings.ShowLatLon);
}

void MainGps::Close() {
  link_->Close();
}

std::optional<std::string> MainGps::DetectPort(const GpsAutoDetect::Progress& progress) {
  if (link_->running()) {
    main_.messages().Information(
        "The GPS is on. Please switch it off in the GPS window before looking for it.");
    // An empty string, not nullopt, tells the options window the search was refused rather than
    // that no GPS was found.
    return std::string();
  }
  // The link's handlers come off before GpsAutoDetect drives the same TGPS, which it probes at the
  // applied baud rate.
  link_->removeHandlers();
  GpsAutoDetect detect(*gps_, ports_, clock_);
  return detect.Run(main_.state().settings.GPSBaud, progress);
}

}  // namespace kestro

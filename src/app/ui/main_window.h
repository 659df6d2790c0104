#pragma once

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "app/report/report_output.h"
#include "app/shared_state.h"
#include "app/ui/chart_window_print_guard.h"
#include "app/ui/splash_form.h"
#include "app/widgets/airnav_commands.h"
#include "app/widgets/qt_messages.h"
#include "app/widgets/upper_case_edit.h"
#include "gps/flight_log.h"
#include "planning/enroute_report.h"
#include "planning/ui/chart_print_guard.h"
#include "planning/ui/fuel_form.h"

namespace kestro {

class TOptions;
class TMapForm;
class TApInfoForm;
class MapFormFollower;
class MainGps;
class TNavForm;
class TEZNightColor;

// The main (route) window: the toolbar of glyph buttons, the FROM and TO fields and the leg
// read-outs. It owns the program-wide state for the whole run; the other windows are attached to
// it once created and are only shown and hidden afterwards.
class TMain : public QWidget {
  Q_OBJECT

 public:
  explicit TMain(QWidget* parent = nullptr);
  ~TMain() override;

  [[nodiscard]] SharedState& state() noexcept { return state_; }
  [[nodiscard]] UserMessages& messages() noexcept { return *messages_; }
  // Tests answer the message boxes themselves.
  void setMessages(UserMessages* messages);

  void attachOptions(TOptions* options) { options_ = options; }
  [[nodiscard]] TOptions* options() const noexcept { return options_; }
  // The GPS with its window; the GPS button shows and hides that window.
  void attachGps(std::unique_ptr<MainGps> gps);
  [[nodiscard]] MainGps* gps() const noexcept { return gps_.get(); }
  void attachReport(TFuelForm* report);
  // The chart window: MapBtn shows and hides it, the "Map" buttons show FROM and TO on it.
  void attachChart(TMapForm* chart);
  void attachAirportInfo(TApInfoForm* info) { airportInfo_ = info; }
  // The calibration window: the configuration menu's "Map" entry shows and hides it.
  void attachCalibration(QWidget* calibration) { calibration_ = calibration; }
  // The splash at start, and the about box of the configuration menu; both release themselves.
  TSplashForm* ShowSplash();
  TSplashForm* ShowAbout();
  // The splash's hidden label: the version message, and the calibration entry unlocked.
  void EggLabelClick(const QString& version);
  [[nodiscard]] TMapForm* chart() const noexcept { return chart_; }
  // Makes the chart window visible and shows the chart at the position.
  void showChartAt(double lat, double lon);
  // Fills the airport information window for the airport, shows it and brings it to the front.
  void showAirportInfo(const QString& identifier);
  [[nodiscard]] TFuelForm* report() const noexcept { return report_; }
  // The web window's "AirNav Page" and "AirNav Local Fuel", for the windows that offer them.
  void attachAirNav(AirNavCommands commands);
  [[nodiscard]] const AirNavCommands& airNav() const noexcept { return airNav_; }
  // The navigation window: NavBtn shows and hides it; ProcessFix and the chart redraw it.
  void attachNavigation(TNavForm* navigation);
  [[nodiscard]] TNavForm* navigation() const noexcept { return navigation_; }
  // The night colour component; its destructor puts the day colours back.
  [[nodiscard]] TEZNightColor& nightColor() noexcept { return *nightColor_; }
  // What the report window may do to FROM and TO.
  [[nodiscard]] LegEditor legEditor();

  // The chart window's side of printing the trip report. attachChart attaches one that works
  // through the chart window's controls; a guard of the chart window's own replaces it here.
  // Without a chart window the report keeps the chart on show by itself.
  void attachChartPrintGuard(ChartPrintGuard* guard) { chartPrintGuard_ = guard; }
  // Tests print to a target of their own instead of the print dialog.
  void setPrintTarget(report::ReportTarget* target) { printTarget_ = target; }

  // "Print the Route": the trip report of the leg.
  void Print1Click();
  // The chart window's Print button: the chart page of the chart on show.
  void PrintChartPage();

  // Sets a field's text in upper case, which resolves that end of the leg.
  void setFromText(const QString& text);
  void setToText(const QString& text);

  // The field change handler of FROM (tag 0) and TO (tag 1).
  void ResolveEndpoint(QLineEdit* field);
  // Writes the leg read-outs for the given points with the applied speed and fuel burn.
  void ComputeLeg(double lat1, double lon1, double lat2, double lon2);
  // The options window has applied its settings: FROM and TO are resolved again in the data
  // folder now applied, the read-outs recomputed, and a report on screen rebuilt.
  void SettingsApplied();

  UpperCaseEdit* FromEdit = nullptr;
  UpperCaseEdit* ToEdit = nullptr;
  QToolButton* MapBtn = nullptr;
  QToolButton* NavBtn = nullptr;
  QToolButton* GPSBtn = nullptr;
  QToolButton* FuelBtn = nullptr;
  QToolButton* RouteBtn = nullptr;
  QToolButton* PrintBtn = nullptr;
  QToolButton* ConfigBtn = nullptr;
  QToolButton* ExitBtn = nullptr;
  QPushButton* DepMapBtn = nullptr;
  QPushButton* DstMapBtn = nullptr;
  QLabel* HdgLabel = nullptr;
  QLabel* DistLabel = nullptr;
  QLabel* TimeLabel = nullptr;
  QLabel* FuelLabel = nullptr;
  QTimer* GPSSimTimer = nullptr;
  QMenu* ConfigMenu = nullptr;
  QMenu* ConfigMapMenu = nullptr;

  // The flight-log question and, on Yes, the save: after every GPS stop (the fix distribution
  // with the port closed and the simulator stopped) and when the window closes with a track.
  FlightLogOffer SaveFlightLog();
  // The track step of the fix distribution at the computer clock's time. The simulator's timer
  // counts as a running source of fixes; a replay measures the track interval on the fix times.
  void TrackStep(bool portOpen, DateTime computerClock);
  // The options fields that name a flight log.
  [[nodiscard]] FlightLogOwner flightLogOwner() const;

  // The menu the configuration button pops up now.
  [[nodiscard]] QMenu* currentConfigMenu() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  // What the chart window may ask of the rest of the program.
  void linkChartWindow();
  void buildMenus();
  void FuelBtnClick();
  void RouteBtnClick();
  void runReport(EnrouteReportMode mode);
  void runReportWhenPlannerStops(EnrouteReportMode mode);
  void ConfigBtnClick();
  void OpenOptions();
  void ToggleCalibration();
  [[nodiscard]] TSplashForm::Links splashLinks();
  void setReadouts(const QString& bearing, const QString& distance, const QString& time,
                   const QString& fuel);
  void followLegState();
  void refreshForSettings(bool rebuildReport);

  SharedState state_;
  std::unique_ptr<QtMessages> ownMessages_;
  UserMessages* messages_ = nullptr;
  TOptions* options_ = nullptr;
  TFuelForm* report_ = nullptr;
  TMapForm* chart_ = nullptr;
  std::unique_ptr<MapFormFollower> chartFollower_;
  TApInfoForm* airportInfo_ = nullptr;
  QWidget* calibration_ = nullptr;
  std::unique_ptr<MainGps> gps_;
  AirNavCommands airNav_;
  TNavForm* navigation_ = nullptr;
  std::unique_ptr<TEZNightColor> nightColor_;
  bool usesMapMenu_ = false;
  ChartPrintGuard* chartPrintGuard_ = nullptr;
  std::unique_ptr<WindowlessPrintGuard> ownPrintGuard_;
  std::unique_ptr<ChartWindowPrintGuard> chartWindowGuard_;
  report::ReportTarget* printTarget_ = nullptr;
};

}  // namespace kestro

/*
 * Builds the main window and connects it to the other windows. The constructor makes the toolbar,
 * the FROM and TO fields and the four read-outs, then resolves the empty TO field so the leg
 * starts invalid; the attach functions, called later from main, store the chart, GPS, report, web
 * and calibration windows and wire their links. Typing in either field runs ResolveEndpoint, which
 * looks up the airport, enables that end's Map button and either computes the leg or blanks the
 * read-outs; applied settings and the report buttons go through the same path. Printing, the
 * flight log and the track step hand the shared state to planning and logging functions.
 */
#include "app/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>
#include <utility>

#include "app/settings_apply.h"
#include "app/ui/chart_follow_adapter.h"
#include "app/ui/main_gps.h"
#include "app/ui/options_window.h"
#include "app/ui/splash_form.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/throttled_pump.h"
#include "charts/ui/map_form.h"
#include "data/ui/ap_info_form.h"
#include "gps/track_log.h"
#include "nav/ui/nav_form.h"
#include "nav/ui/night_color.h"
#include "planning/leg.h"
#include "planning/ui/fuel_form.h"
#include "planning/ui/map_report.h"
#include "planning/ui/trip_report.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this file-scope helper; it registers
// the icons resource so the :/icons/ paths resolve.
static void InitKestroIcons() {
  Q_INIT_RESOURCE(icons);
}

namespace kestro {
namespace {

// The icon name is looked up under the resource prefix: "map.svg" becomes :/icons/map.svg.
QToolButton* MainButton(QWidget* parent, const char* name, const char* icon, const char* hint) {
  return GlyphButton(parent, name, QIcon(QStringLiteral(":/icons/") + QString::fromLatin1(icon)),
                     32, hint);
}

QLabel* Caption(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  // Captions are drawn at 85% of the default font size and read-outs at 120% in bold, so the
  // values stand out from their labels.
  font.setPointSizeF(font.pointSizeF() * 0.85);
  label->setFont(font);
  return label;
}

QLabel* Readout(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(72);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.2);
  label->setFont(font);
  return label;
}

}  // namespace

TMain::TMain(QWidget* parent) : QWidget(parent) {
  InitKestroIcons();
  setObjectName(QStringLiteral("Main"));
  setWindowTitle(QStringLiteral("Kestro"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/kestro.svg")));
  ownMessages_ = std::make_unique<QtMessages>(this);
  nightColor_ = std::make_unique<TEZNightColor>();
  setMessages(ownMessages_.get());
  // The box queries let window messages run while they work.
  state_.airports.pumpEvents = ThrottledEventPump();

  buildControls();
  buildMenus();
  // Until a chart window is attached, printing goes through this guard over the shared chart state
  // and the data folder.
  ownPrintGuard_ = std::make_unique<WindowlessPrintGuard>(
      state_.chart.CurrentChart, state_.chartFile, state_.airports.DataFolder, this);

  // The empty TO field resolves once, which leaves the destination empty and the buttons that
  // follow the leg disabled.
  ToEdit->clear();
  ResolveEndpoint(ToEdit);

  // The timer belongs to this window and ticks once a second; the simulator runs on it, and other
  // code reads isActive() as the simulator running.
  GPSSimTimer = new QTimer(this);
  GPSSimTimer->setInterval(1000);

  // The layout fixes the window's size: the client area ends 10 pixels under the fuel read-out.
  move(1, 1);
}

TMain::~TMain() = default;

// The GPS and the chart may arrive in either order, so attachGps and attachChart each hand the
// follower over when the other one is already there.
void TMain::attachGps(std::unique_ptr<MainGps> gps) {
  gps_ = std::move(gps);
  // The GPS window's layout follows the settings already applied.
  if (gps_) gps_->SettingsApplied();
  if (gps_ && chartFollower_) gps_->setChart(chartFollower_.get());
}

// The FBO price file reports through the same messages object as the window.
void TMain::setMessages(UserMessages* messages) {
  messages_ = messages;
  state_.fbos.messages = messages;
}

void TMain::buildControls() {
  MapBtn = MainButton(this, "MapBtn", "map.svg", "Map");
  NavBtn = MainButton(this, "NavBtn", "nav.svg", "Navigation");
  GPSBtn = MainButton(this, "GPSBtn", "gps.svg", "GPS");
  FuelBtn = MainButton(this, "FuelBtn", "fuel.svg", "Fuel Enroute");
  RouteBtn = MainButton(this, "RouteBtn", "route.svg", "Show Enroute Airports");
  PrintBtn = MainButton(this, "PrintBtn", "print.svg", "Print the Route");
  ConfigBtn = MainButton(this, "ConfigBtn", "config.svg", "Preferences / Options");
  ExitBtn = MainButton(this, "ExitBtn", "exit.svg", "Exit");
  RouteBtn->setEnabled(false);
  PrintBtn->setEnabled(false);

  auto* toolbar = new QHBoxLayout;
  toolbar->setSpacing(2);
  for (QToolButton* button :
       {MapBtn, NavBtn, GPSBtn, FuelBtn, RouteBtn, PrintBtn, ConfigBtn, ExitBtn}) {
    toolbar->addWidget(button);
  }

  FromEdit = new UpperCaseEdit(this);
  FromEdit->setObjectName(QStringLiteral("FromEdit"));
  // The tag property tells ResolveEndpoint which end a field is: 0 for FROM, 1 for TO.
  FromEdit->setProperty("tag", 0);
  ToEdit = new UpperCaseEdit(this);
  ToEdit->setObjectName(QStringLiteral("ToEdit"));
  ToEdit->setProperty("tag", 1);
  for (QLineEdit* edit : {static_cast<QLineEdit*>(FromEdit), static_cast<QLineEdit*>(ToEdit)}) {
    // An identifier field takes at most 8 characters.
    edit->setMaxLength(8);
    edit->setFixedWidth(90);
    QFont font = edit->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    edit->setFont(font);
  }
  DepMapBtn = new QPushButton(QStringLiteral("Map"), this);
  DepMapBtn->setObjectName(QStringLiteral("DepMapBtn"));
  DstMapBtn = new QPushButton(QStringLiteral("Map"), this);
  DstMapBtn->setObjectName(QStringLiteral("DstMapBtn"));
  for (QPushButton* button : {DepMapBtn, DstMapBtn}) {
    button->setEnabled(false);
    button->setFixedWidth(40);
  }

  auto* fields = new QGridLayout;
  fields->addWidget(Caption(this, "FROM"), 0, 0);
  fields->addWidget(Caption(this, "TO"), 0, 2);
  fields->addWidget(FromEdit, 1, 0);
  fields->addWidget(DepMapBtn, 1, 1);
  fields->addWidget(ToEdit, 1, 2);
  fields->addWidget(DstMapBtn, 1, 3);

  HdgLabel = Readout(this, "HdgLabel", "000");
  DistLabel = Readout(this, "DistLabel", "000 NM");
  TimeLabel = Readout(this, "TimeLabel", "0h 0m");
  FuelLabel = Readout(this, "FuelLabel", "0.0 Gal");
  auto* readouts = new QGridLayout;
  const char* captions[] = {"Bearing", "Distance", "Time", "Fuel"};
  QLabel* values[] = {HdgLabel, DistLabel, TimeLabel, FuelLabel};
  for (int i = 0; i < 4; ++i) {
    readouts->addWidget(Caption(this, captions[i]), 0, i);
    readouts->addWidget(values[i], 1, i);
  }

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 10);
  column->setSpacing(4);
  column->addLayout(toolbar);
  column->addLayout(fields);
  column->addLayout(readouts);
  // SetFixedSize sizes the window to its layout and stops the user from resizing it.
  column->setSizeConstraint(QLayout::SetFixedSize);

  // Each change of text resolves the field again, so the leg and the read-outs follow the text as
  // it is typed.
  connect(FromEdit, &QLineEdit::textChanged, this, [this] { ResolveEndpoint(FromEdit); });
  connect(ToEdit, &QLineEdit::textChanged, this, [this] { ResolveEndpoint(ToEdit); });
  connect(FuelBtn, &QToolButton::clicked, this, &TMain::FuelBtnClick);
  connect(RouteBtn, &QToolButton::clicked, this, &TMain::RouteBtnClick);
  connect(ConfigBtn, &QToolButton::clicked, this, &TMain::ConfigBtnClick);
  connect(PrintBtn, &QToolButton::clicked, this, &TMain::Print1Click);
  connect(ExitBtn, &QToolButton::clicked, this, &QWidget::close);
  connect(GPSBtn, &QToolButton::clicked, this, [this] {
    if (gps_) gps_->GPS1Click();
  });
  // The navigation window arrives later; until then its button does nothing.
}

// The map menu is the plain menu plus a Map entry that toggles the calibration window;
// ConfigBtnClick picks it once the chart menu is unlocked.
void TMain::buildMenus() {
  ConfigMenu = new QMenu(this);
  ConfigMenu->setObjectName(QStringLiteral("ConfigMenu"));
  ConfigMenu->addAction(QStringLiteral("Options"), this, &TMain::OpenOptions);
  ConfigMenu->addSeparator();
  ConfigMenu->addAction(QStringLiteral("About"), this, &TMain::ShowAbout);

  ConfigMapMenu = new QMenu(this);
  ConfigMapMenu->setObjectName(QStringLiteral("ConfigMapMenu"));
  ConfigMapMenu->addAction(QStringLiteral("Options"), this, &TMain::OpenOptions);
  ConfigMapMenu->addAction(QStringLiteral("Map"), this, &TMain::ToggleCalibration);
  ConfigMapMenu->addSeparator();
  ConfigMapMenu->addAction(QStringLiteral("About"), this, &TMain::ShowAbout);
}

void TMain::ToggleCalibration() {
  if (calibration_ != nullptr) calibration_->setVisible(!calibration_->isVisible());
}

TSplashForm* TMain::ShowSplash() {
  return TSplashForm::ShowSplash(splashLinks(), this);
}

TSplashForm* TMain::ShowAbout() {
  return TSplashForm::ShowAbout(splashLinks(), this);
}

TSplashForm::Links TMain::splashLinks() {
  TSplashForm::Links links;
  links.egg = [this](const QString& version) { EggLabelClick(version); };
  return links;
}

// The version is captured by value because the splash may be gone by the time the queued message
// runs.
void TMain::EggLabelClick(const QString& version) {
  state_.ChartMenuUnlocked = true;
  // Shown from the main window once the click is over, so the splash closing by its timer
  // neither takes the message away nor goes while its label is still being clicked.
  QTimer::singleShot(
      0, this, [this, version] { messages_->Information("Kestro\nVersion: " + ToLatin(version)); });
}

QMenu* TMain::currentConfigMenu() const {
  return usesMapMenu_ ? ConfigMapMenu : ConfigMenu;
}

void TMain::ConfigBtnClick() {
  // Once unlocked, the map entry stays for the rest of the run.
  if (state_.ChartMenuUnlocked) usesMapMenu_ = true;
  // The menu opens at the button's position plus the window's, moved 20 right and 60 down: a
  // button at (200,4) in a window at (1,1) pops up at (221,65).
  const QPoint at(ConfigBtn->x() + x() + 20, ConfigBtn->y() + y() + 60);
  currentConfigMenu()->popup(at);
}

void TMain::OpenOptions() {
  if (options_ != nullptr) options_->exec();
}

void TMain::attachReport(TFuelForm* report) {
  report_ = report;
  // The report gets the AirNav commands held so far; attachAirNav hands them over again when the
  // web window comes later.
  if (report_ != nullptr) report_->setAirNavCommands(airNav_);
  connect(report_, &TFuelForm::showChartRequested, this, &TMain::showChartAt);
  connect(report_, &TFuelForm::airportInfoRequested, this, &TMain::showAirportInfo);
}

void TMain::attachChart(TMapForm* chart) {
  chart_ = chart;
  linkChartWindow();
  chartFollower_ = std::make_unique<MapFormFollower>(*chart_);
  if (gps_) gps_->setChart(chartFollower_.get());
  // The window guard replaces the windowless one for printing from now on.
  chartWindowGuard_ = std::make_unique<ChartWindowPrintGuard>(*chart_, *this, state_);
  chartPrintGuard_ = chartWindowGuard_.get();
  connect(MapBtn, &QToolButton::clicked, this,
          [this] { chart_->setVisible(!chart_->isVisible()); });
  connect(DepMapBtn, &QPushButton::clicked, this,
          [this] { showChartAt(state_.leg.FromLat, state_.leg.FromLon); });
  connect(DstMapBtn, &QPushButton::clicked, this,
          [this] { showChartAt(state_.leg.ToLat, state_.leg.ToLon); });
}

// Called again by attachAirNav, so the chart's AirNav entries exist only once the commands do;
// every link calls back into this window.
void TMain::linkChartWindow() {
  MapFormLinks links;
  links.setFrom = [this](const QString& text) { setFromText(text); };
  links.setTo = [this](const QString& text) { setToText(text); };
  links.showAirportInfo = [this](const QString& identifier) { showAirportInfo(identifier); };
  links.mainFrame = [this] { return frameGeometry(); };
  links.fixChanged = [this] {
    if (navigation_ != nullptr) navigation_->UpdateNavWindow();
  };
  // The AirNav commands are offered once the web window exists.
  if (airNav_.openAirportPage) {
    links.airNavPage = [this](const QString& id) { airNav_.openAirportPage(id); };
  }
  if (airNav_.openLocalFuel) {
    links.airNavLocalFuel = [this](const QString& id) { airNav_.openLocalFuel(id); };
  }
  // Fixes count as coming from the GPS while the simulator's timer runs or the receiver's port is
  // open.
  links.fixesFromGPS = [this] {
    return GPSSimTimer->isActive() || (gps_ && gps_->gps().ComOpen());
  };
  links.print = [this] { PrintChartPage(); };
  chart_->setLinks(std::move(links));
}

void TMain::showChartAt(double lat, double lon) {
  if (chart_ == nullptr) return;
  chart_->show();
  // The chart is shown before it is asked to centre, so a hidden chart window appears at the
  // requested place.
  chart_->ShowChartAt(false, lat, lon);
}

void TMain::showAirportInfo(const QString& identifier) {
  if (airportInfo_ != nullptr) airportInfo_->ShowAndRaise(ToLatin(identifier));
}

void TMain::attachAirNav(AirNavCommands commands) {
  airNav_ = std::move(commands);
  if (report_ != nullptr) report_->setAirNavCommands(airNav_);
  if (chart_ != nullptr) linkChartWindow();
}

LegEditor TMain::legEditor() {
  LegEditor editor;
  editor.setFrom = [this](const QString& text) { setFromText(text); };
  editor.setTo = [this](const QString& text) { setToText(text); };
  editor.destinationText = [this] { return ToEdit->text(); };
  editor.mainFrame = [this] { return frameGeometry(); };
  // While the planner runs, Fuel and Route are disabled; afterwards both follow the leg's
  // validity.
  editor.reportRunning = [this](bool running) {
    FuelBtn->setEnabled(!running && state_.leg.IsValid());
    RouteBtn->setEnabled(!running && state_.leg.IsValid());
  };
  editor.showOption = [this](const char* key) {
    if (options_ != nullptr) options_->ShowField(key);
  };
  return editor;
}

void TMain::setFromText(const QString& text) {
  FromEdit->setUpperText(text);
}
void TMain::setToText(const QString& text) {
  ToEdit->setUpperText(text);
}

void TMain::setReadouts(const QString& bearing, const QString& distance, const QString& time,
                        const QString& fuel) {
  HdgLabel->setText(bearing);
  DistLabel->setText(distance);
  TimeLabel->setText(time);
  FuelLabel->setText(fuel);
}

void TMain::followLegState() {
  const bool valid = state_.leg.IsValid();
  PrintBtn->setEnabled(valid);
  FuelBtn->setEnabled(valid);
  RouteBtn->setEnabled(valid);
}

void TMain::ResolveEndpoint(QLineEdit* field) {
  // A report of the previous leg never stays on screen.
  if (report_ != nullptr) report_->hide();
  // Only tag 1 is TO; any other value counts as FROM.
  const auto end = field->property("tag").toInt() == 1 ? LegEnd::To : LegEnd::From;
  bool found = false;
  // A lookup that throws leaves found false, so that end's Map button is disabled and the error is
  // shown.
  try {
    found = kestro::ResolveEndpoint(state_.airports, state_.leg, end, ToLatin(field->text()));
  } catch (const std::exception& error) {
    messages_->Error(error.what());
  }
  (end == LegEnd::From ? DepMapBtn : DstMapBtn)->setEnabled(found);
  followLegState();
  // An invalid leg blanks all four read-outs rather than leaving the previous leg's numbers on
  // screen.
  if (state_.leg.IsValid()) {
    ComputeLeg(state_.leg.FromLat, state_.leg.FromLon, state_.leg.ToLat, state_.leg.ToLon);
  } else {
    setReadouts({}, {}, {}, {});
  }
}

void TMain::ComputeLeg(double lat1, double lon1, double lat2, double lon2) {
  // Speed and fuel burn come from the applied settings, so new settings change the read-outs only
  // when this runs again.
  const LegReadouts readouts = kestro::ComputeLeg(
      state_.leg, lat1, lon1, lat2, lon2, state_.settings.CruiseSpeed, state_.settings.FuelBurnGPH);
  setReadouts(FromLatin(readouts.bearing), FromLatin(readouts.distance), FromLatin(readouts.time),
              FromLatin(readouts.fuel));
}

void TMain::SettingsApplied() {
  if (gps_) gps_->SettingsApplied();
  if (report_ != nullptr && report_->plannerRunning()) {
    // The planner reads the settings it started with; the screen follows the new ones once it
    // has unwound (this call may come from inside its message processing).
    report_->requestStop();
    // Queued and single-shot: the refresh runs once, after the planner's loop has returned, and
    // the connection then goes away.
    connect(
        report_, &TFuelForm::searchFinished, this, [this] { refreshForSettings(true); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return;
  }
  // The report is built again only when it was on screen.
  refreshForSettings(report_ != nullptr && report_->isVisible());
}

void TMain::refreshForSettings(bool rebuildReport) {
  // Resolving again picks up a changed data folder, and recomputes the read-outs with the speed
  // and fuel burn now applied. It hides the report, which is then built afresh.
  ResolveEndpoint(FromEdit);
  ResolveEndpoint(ToEdit);
  if (rebuildReport && report_ != nullptr && state_.leg.IsValid()) {
    runReport(report_->mode());
  }
}

void TMain::FuelBtnClick() {
  if (report_ == nullptr) return;
  // Fuel stops a running planner with requestStop and Route through the Stop button's click; both
  // then wait for searchFinished before building.
  if (report_->plannerRunning()) {
    report_->requestStop();
    runReportWhenPlannerStops(EnrouteReportMode::Fuel);
    return;
  }
  // An idle report is hidden before the fuel report is built; the route report is built without
  // hiding first.
  report_->hide();
  runReport(EnrouteReportMode::Fuel);
}

void TMain::RouteBtnClick() {
  if (report_ == nullptr) return;
  if (report_->plannerRunning()) {
    report_->StopBtn->click();
    runReportWhenPlannerStops(EnrouteReportMode::Route);
    return;
  }
  runReport(EnrouteReportMode::Route);
}

void TMain::runReportWhenPlannerStops(EnrouteReportMode mode) {
  // This click is handled inside the planner's own message processing, so the planner can only
  // finish after this handler returns: waiting here would never end. The report is built once the
  // planner has unwound and said it finished.
  connect(
      report_, &TFuelForm::searchFinished, this,
      [this, mode] {
        report_->hide();
        runReport(mode);
      },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void TMain::runReport(EnrouteReportMode mode) {
  // A range the report cannot search would list nothing at all without a word.
  if (const auto problem = RouteRangeProblem(state_.settings.RouteSearchRange)) {
    messages_->Warning(*problem);
    if (options_ != nullptr) options_->ShowField(kRouteRangeRange.key);
    return;
  }
  report_->BuildEnrouteReport(mode);
}

void TMain::Print1Click() {
  // The chart window's guard once it is attached, otherwise the windowless guard made in the
  // constructor.
  ChartPrintGuard& guard = chartPrintGuard_ != nullptr ? *chartPrintGuard_ : *ownPrintGuard_;
  // No window messages run while the panels read charts: the guard keeps the chart to the report.
  ChartContext charts{state_.chart,
                      guard.ChartFileTexts(),
                      state_.airports,
                      state_.fbos,
                      state_.airports.DataFolder,
                      messages_,
                      {},
                      {}};
  report::PrintDialogTarget dialog(this);
  // printTarget_, when set, takes the place of the print dialog as the destination; the dialog
  // object is built either way.
  report::ReportTarget& target = printTarget_ != nullptr ? *printTarget_ : dialog;
  const TripLeg leg = TripLegOf(state_.leg, state_.settings.CruiseSpeed, ToLatin(FromEdit->text()),
                                ToLatin(ToEdit->text()));
  (void)PrintTripReport(leg, charts, guard, target, *messages_);
}

void TMain::PrintChartPage() {
  // The print dialog belongs to the chart window when one exists, otherwise to this window.
  report::PrintDialogTarget dialog(chart_ != nullptr ? static_cast<QWidget*>(chart_) : this);
  report::ReportTarget& target = printTarget_ != nullptr ? *printTarget_ : dialog;
  (void)kestro::PrintChartPage(state_.chart.CurrentChart, target, *messages_);
}

FlightLogOwner TMain::flightLogOwner() const {
  // Without an options window the flight log gets an empty owner.
  if (options_ == nullptr) return {};
  return {ToLatin(options_->PilotInitials->text()), ToLatin(options_->ACType->text()),
          ToLatin(options_->ACTail->text())};
}

FlightLogOffer TMain::SaveFlightLog() {
  return kestro::SaveFlightLog(state_, *messages_, flightLogOwner());
}

void TMain::TrackStep(bool portOpen, DateTime computerClock) {
  // Track lines are written only with LogGPS checked, and the simulator counts as a running source
  // just like an open port.
  const bool logging = options_ != nullptr && options_->LogGPS->isChecked();
  RunTrackStep(state_, logging, portOpen || GPSSimTimer->isActive(), computerClock, *messages_);
}

void TMain::closeEvent(QCloseEvent* event) {
  // Night colours come back first. Neither the receiver nor the simulator may grow the track
  // while the flight-log question is open.
  if (state_.NightModeOn) {
    nightColor_->RestoreSystemColors();
    state_.NightModeOn = false;
  }
  GPSSimTimer->stop();
  if (gps_) gps_->Close();
  // The flight log is saved only when track lines exist, and only after both sources have stopped.
  if (!state_.GPSLogLines.empty()) SaveFlightLog();
  // A running planner is asked to stop, and the window closes without waiting for it.
  if (report_ != nullptr && report_->plannerRunning()) report_->requestStop();
  QWidget::closeEvent(event);
}

}  // namespace kestro

// The kestro program: creates the windows in their fixed order and runs the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/settings_location.h"
#include "app/ui/main_gps.h"
#include "app/ui/main_window.h"
#include "app/ui/options_window.h"
#include "app/widgets/hint_display_time.h"
#include "app/widgets/qt_messages.h"
#include "charts/ui/map_form.h"
#include "charts/ui/map_info_form.h"
#include "data/ui/ap_info_form.h"
#include "gps/simulator_debugger.h"
#include "gps/ui/sim_nav_form.h"
#include "nav/ui/nav_form.h"
#include "planning/ui/fuel_form.h"
#include "web/ui/engine_sanitizer_allowances.h"
#include "web/ui/web_engine_setup.h"
#include "web/ui/web_form.h"

namespace {

// Help and version are printed without a display, so they work in any terminal.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
  // The raw arguments are scanned before any application object exists, because the answer picks
  // the kind of application object to build; index 0 is the program's own name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument == "--help" || argument == "-h" || argument == "--help-all" ||
        argument == "--version" || argument == "-v") {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::unique_ptr<QCoreApplication> app;
  // Help and version get a QCoreApplication, which needs no display; any other run prepares the
  // web engine first and only then creates the QApplication.
  if (AsksForHelpOrVersion(argc, argv)) {
    app = std::make_unique<QCoreApplication>(argc, argv);
  } else {
    kestro::PrepareWebEngine();
    app = std::make_unique<QApplication>(argc, argv);
  }
  // Set before the parser runs, because --version prints the version given here.
  QCoreApplication::setApplicationName(QStringLiteral("Kestro"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KESTRO_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Kestro: flight planning and moving map for VFR pilots."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption settingsOption(
      QStringLiteral("settings"), QStringLiteral("Use FILE as the settings file (Kestro.ini)."),
      QStringLiteral("FILE"));
  const QCommandLineOption dataOption(
      QStringLiteral("data"),
      QStringLiteral(
          "Use DIR as the data folder for this run, in place of the Path to data setting."),
      QStringLiteral("DIR"));
  const QCommandLineOption replayOption(
      QStringLiteral("nmea-replay"),
      QStringLiteral(
          "Use the recorded NMEA log FILE as the GPS receiver: the GPS button plays it."),
      QStringLiteral("FILE"));
  const QCommandLineOption replaySpeedOption(
      QStringLiteral("replay-speed"),
      QStringLiteral("Play the NMEA log N times faster than it was recorded (default 1)."),
      QStringLiteral("N"));
  const QCommandLineOption simulatorOption(
      QStringLiteral("simulator"),
      QStringLiteral("Show the GPS simulator window (it also shows under a debugger)."));
  parser.addOption(settingsOption);
  parser.addOption(dataOption);
  parser.addOption(replayOption);
  parser.addOption(replaySpeedOption);
  parser.addOption(simulatorOption);
  // process ends the program by itself for --help, --version or an option it does not know, so the
  // code below runs only for a normal start.
  parser.process(*app);

  double replaySpeed = 1.0;
  if (parser.isSet(replaySpeedOption)) {
    bool ok = false;
    replaySpeed = parser.value(replaySpeedOption).toDouble(&ok);
    // A NaN fails every comparison, so the negated test rejects it as well; --replay-speed 0, -2
    // or 1001 all end the run with status 2 before any window is made.
    if (!ok || !(replaySpeed > 0) || replaySpeed > 1000) {
      qCritical("kestro: --replay-speed needs a number above 0 and up to 1000.");
      return 2;
    }
  }

  std::optional<std::filesystem::path> explicitSettings;
  if (parser.isSet(settingsOption)) {
    // The option text is turned into a local 8-bit string before it becomes a path for
    // SettingsFilePath.
    explicitSettings = parser.value(settingsOption).toLocal8Bit().toStdString();
  }
  std::optional<std::string> dataFolder;
  if (parser.isSet(dataOption)) {
    const std::string folder = parser.value(dataOption).toLocal8Bit().toStdString();
    // An empty name (an unset variable in a script) names no folder at all.
    std::error_code error;
    // A relative name is made absolute against the working folder at start, so a later change of
    // working folder cannot move it: --data charts run from /tmp gives /tmp/charts.
    const std::filesystem::path absolute =
        folder.empty() ? std::filesystem::path() : std::filesystem::absolute(folder, error);
    if (absolute.empty() || error) {
      std::fprintf(stderr, "kestro: --data needs the path of a data folder\n");
      return 2;
    }
    dataFolder = absolute.string();
  }
  // The program's folder is tried first; SettingsFilePath may create the user's configuration
  // folder when that folder is not writable.
  const std::filesystem::path settingsFile = kestro::SettingsFilePath(
      QCoreApplication::applicationDirPath().toLocal8Bit().toStdString(), explicitSettings);

  // Hints stay 15 seconds on screen.
  kestro::HintDisplayTime hintDisplayTime;
  // Installed on the application object, the filter sees events meant for every window; as a local
  // of main it lives until the loop ends.
  app->installEventFilter(&hintDisplayTime);

  // Every window below is a local of main, made in this order and destroyed in reverse when main
  // returns; the attach calls hand the main window pointers it keeps for the whole run.
  kestro::TMain mainWindow;
  // The splash shows while the windows are made; it goes by itself.
  mainWindow.ShowSplash();
  kestro::SharedState& state = mainWindow.state();
  // The calibration window and the chart window point at each other, so both exist before either
  // link is set.
  kestro::TMapInfo mapInfo(state, mainWindow.messages());
  mainWindow.attachCalibration(&mapInfo);
  kestro::TMapForm chart(state, mainWindow.messages());
  chart.setCalibration(&mapInfo);
  mapInfo.setChart(&chart);
  mainWindow.attachChart(&chart);
  // MainGps keeps references to the clock and the port list, so both live here for the whole run.
  kestro::SystemClock clock;
  kestro::SystemSerialPortList serialPorts;
  mainWindow.attachGps(std::make_unique<kestro::MainGps>(mainWindow, clock, serialPorts));
  // UseReplay only swaps the source of bytes; nothing plays until the GPS is started.
  if (parser.isSet(replayOption)) {
    mainWindow.gps()->UseReplay(parser.value(replayOption).toLocal8Bit().toStdString(),
                                replaySpeed);
  }
  kestro::TOptions options(mainWindow, settingsFile, dataFolder);
  kestro::TWebForm web(state, mainWindow.messages());
  mainWindow.attachAirNav(web.commands());
  // The report starts from the fuel-burn text the options window holds at this moment, after the
  // settings file has been read.
  kestro::TFuelForm report(state, mainWindow.legEditor(), mainWindow.messages(),
                           options.GPH->text());
  mainWindow.attachReport(&report);
  kestro::SimNavHooks simulatorHooks;
  // These hooks let the simulator feed the same fix distribution as the receiver; each lambda
  // refers to locals of main, which stay valid while the loop runs.
  simulatorHooks.portOpen = [&mainWindow] { return mainWindow.gps()->gps().ComOpen(); };
  simulatorHooks.processFix = [&mainWindow] { mainWindow.gps()->ProcessFix(); };
  simulatorHooks.shiftHours = [&state] { return state.settings.ShiftTime; };
  // While the simulator runs, the chart offers its centre-on-plane button and both Map buttons are
  // disabled.
  simulatorHooks.started = [&mainWindow, &chart] {
    chart.setCentreOnPlaneButton(true);
    mainWindow.DepMapBtn->setEnabled(false);
    mainWindow.DstMapBtn->setEnabled(false);
  };
  // Stopping recomputes the leg from the stored endpoints and resolves both fields again, TO
  // before FROM, so the read-outs and the Map buttons match the typed airports again.
  simulatorHooks.stopped = [&mainWindow, &chart] {
    chart.setCentreOnPlaneButton(false);
    const kestro::LegState& leg = mainWindow.state().leg;
    mainWindow.ComputeLeg(leg.FromLat, leg.FromLon, leg.ToLat, leg.ToLon);
    mainWindow.ResolveEndpoint(mainWindow.ToEdit);
    mainWindow.ResolveEndpoint(mainWindow.FromEdit);
    // The fixes stopped: the navigation window draws once more without one.
    if (mainWindow.navigation() != nullptr) mainWindow.navigation()->UpdateNavWindow();
  };
  // The simulator runs on the main window's GPSSimTimer, the same timer whose activity other code
  // reads as the simulator running.
  kestro::TSimNavForm simulator(state, *mainWindow.GPSSimTimer, simulatorHooks);
  kestro::TNavForm navigation(state, mainWindow.nightColor(), mainWindow.messages());
  mainWindow.attachNavigation(&navigation);
  kestro::TApInfoForm airportInfo(state.airports, state.fbos, mainWindow.messages());
  mainWindow.attachAirportInfo(&airportInfo);
  // Auto-detection goes through MainGps::DetectPort, which refuses while the GPS is on.
  options.detectGps = [&mainWindow](const kestro::GpsAutoDetect::Progress& progress) {
    return mainWindow.gps()->DetectPort(progress);
  };
  // The first run opens the options once every window exists and before the main window
  // appears, so the pilot fills them in first.
  options.RunFirstRun();

  mainWindow.show();
  // The chart window sits under the main window, whose size is known once it is shown.
  chart.placeUnder(mainWindow.frameGeometry());
  mapInfo.placeUnder(mainWindow.frameGeometry());
  navigation.placeBeside(chart.frameGeometry());
  mainWindow.gps()->form().placeBeside(mainWindow.frameGeometry());
  // A replay is started with the GPS window's button, so that window is there from the start.
  if (parser.isSet(replayOption)) mainWindow.gps()->GPS1Click();
  // The simulator window shows only under a debugger or with --simulator; otherwise it exists but
  // stays hidden.
  if (kestro::DebuggerAttached() || parser.isSet(simulatorOption)) {
    simulator.PlaceBeside(mainWindow);
    simulator.show();
  }
  // exec is static and runs the loop of the single application object, which on this path is the
  // QApplication.
  const int result = QApplication::exec();
  return result;
}

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ui/main_gps.h"
#include "app/ui/main_window.h"
#include "app/ui/options_window.h"
#include "gps/nmea_checksum.h"
#include "planning/leg.h"
#include "support/manual_clock.h"
#include "support/pseudo_terminal.h"
#include "support/sample_airport_files.h"
#include "window_fixture.h"

namespace kestro::testing {
namespace {

std::string Sentence(const std::string& body) {
  return "$" + body + "*" + NmeaChecksumOf(body) + "\r\n";
}

const std::string kGsa3D = Sentence("GNGSA,A,3,04,05,09,12,,,,,,,,,1.8,1.0,1.5");
const std::string kGsaNone = Sentence("GNGSA,A,1,,,,,,,,,,,,,,,");
const std::string kGga = Sentence("GNGGA,140000,3842.000,N,09030.000,W,1,08,1.0,304.8,M,-33.0,M,,");
const std::string kGgaNone = Sentence("GNGGA,140000,,,,,0,00,,,,,,,");
// Between SUS and STL, 95 knots on course 069.
const std::string kRmc = Sentence("GNRMC,140000,A,3842.000,N,09030.000,W,95.0,69.0,010624,,");

class GpsLinkTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(receiver_.ok());
    ports_.ports = {receiver_.device()};
    main_.attachGps(std::make_unique<MainGps>(main_, clock_, ports_));
    WriteSettings("HomeAirport=SUS\r\nGPSComPort=1\r\n");
    options_ = std::make_unique<TOptions>(main_, settings_);
    options_->detectGps = [this](const GpsAutoDetect::Progress& progress) {
      return main_.gps()->DetectPort(progress);
    };
    main_.setToText(QStringLiteral("STL"));
  }
  void TearDown() override {
    options_.reset();
    // The GPS's timers run on this test's clock, which goes before the main window.
    main_.attachGps(nullptr);
  }

  TGPSForm& form() { return main_.gps()->form(); }
  TGPS& gps() { return main_.gps()->gps(); }
  GpsLink& link() { return main_.gps()->link(); }

  // The receiver sends; the bytes reach the program a moment later.
  void Receive(const std::string& bytes, const std::function<bool()>& arrived) {
    receiver_.Send(bytes);
    for (int i = 0; i < 2000 && !arrived(); ++i) ManualClock::Deliver();
    ASSERT_TRUE(arrived()) << "the receiver's sentences did not arrive";
  }

  ManualClock clock_;
  PseudoTerminal receiver_;
  ListedPorts ports_;
  std::unique_ptr<TOptions> options_;
};

TEST_F(GpsLinkTest, StartFixesAndTheWatchdogSwitchingOffASilentReceiver) {
  const QString legBearing = main_.HdgLabel->text();
  form().GPSBtn->click();
  ASSERT_TRUE(gps().ComOpen()) << messages_.texts("error").size();
  EXPECT_EQ(form().tag(), 1);
  EXPECT_EQ(form().GPSStatusPanel->text(), "Starting GPS");
  EXPECT_EQ(form().buttonPicture(), GpsPicture::NoFix);
  EXPECT_FALSE(main_.DepMapBtn->isEnabled());
  EXPECT_FALSE(main_.DstMapBtn->isEnabled());

  Receive(kGsa3D + kGga + kRmc, [this] { return form().COGLabel->text() == "69"; });
  EXPECT_EQ(form().SOGLabel->text(), "95");
  EXPECT_EQ(form().ALTLabel->text(), "1000");
  EXPECT_EQ(form().LatLabel->text(), "38.700");
  EXPECT_EQ(form().LonLabel->text(), "-90.500");
  EXPECT_EQ(form().GPSBtn->text(), "8");
  EXPECT_EQ(form().buttonPicture(), GpsPicture::Fix3D);
  EXPECT_TRUE(form().GPSStatusPanel->isHidden());
  EXPECT_TRUE(link().GPSWatchdogTimer().isActive());

  // The leg runs from the aircraft to TO at the ground speed.
  LegState leg = main_.state().leg;
  const LegReadouts expected = ComputeLeg(leg, 38.7, -90.5, leg.ToLat, leg.ToLon, 95, 9);
  EXPECT_EQ(main_.HdgLabel->text().toStdString(), expected.bearing);
  EXPECT_EQ(main_.DistLabel->text().toStdString(), expected.distance);
  EXPECT_EQ(main_.TimeLabel->text().toStdString(), expected.time);
  EXPECT_EQ(main_.state().settings.CruiseSpeed, 95);
  // The nearest airports of the fix are kept with it.
  EXPECT_FALSE(main_.state().nearest.nearest.identifier.empty());
  EXPECT_LT(main_.state().nearest.nearest.distanceNM, 15);
  EXPECT_DOUBLE_EQ(main_.state().fix.GPSTime, EncodeDateTime({2024, 6, 1, 14, 0, 0}));

  // Ten seconds without a fix are not yet more than ten.
  clock_.Advance(10000);
  EXPECT_EQ(form().tag(), 1);
  clock_.Advance(10000);
  EXPECT_EQ(form().tag(), 0);
  EXPECT_FALSE(gps().ComOpen());
  EXPECT_FALSE(link().GPSWatchdogTimer().isActive());
  EXPECT_EQ(form().GPSStatusPanel->text(), "No GPS");
  EXPECT_TRUE(form().GPSStatusPanel->isVisibleTo(&form()));
  EXPECT_EQ(form().buttonPicture(), GpsPicture::Off);
  EXPECT_EQ(form().GPSBtn->text(), "-");
  EXPECT_EQ(main_.state().fix.GPSLat, 0);
  // The options are applied again and the leg is FROM to TO once more.
  EXPECT_EQ(main_.state().settings.CruiseSpeed, 120);
  EXPECT_EQ(main_.HdgLabel->text(), legBearing);
  EXPECT_TRUE(main_.DepMapBtn->isEnabled());
  EXPECT_TRUE(main_.DstMapBtn->isEnabled());
}

// Closing the program with the GPS on: the port closes and the watchdog stops with it, so a
// silent receiver cannot stop the GPS (and ask about the flight log a second time) while the
// flight-log question is open.
TEST_F(GpsLinkTest, ClosingTheProgramStopsTheWatchdog) {
  form().GPSBtn->click();
  Receive(kGsa3D + kGga + kRmc, [this] { return form().COGLabel->text() == "69"; });
  ASSERT_TRUE(link().GPSWatchdogTimer().isActive());
  main_.close();
  EXPECT_FALSE(gps().ComOpen());
  EXPECT_FALSE(link().GPSWatchdogTimer().isActive());
}

TEST_F(GpsLinkTest, QualityAndProgressDecideThePanelAndTheWatchdog) {
  form().GPSBtn->click();
  ASSERT_TRUE(gps().ComOpen());
  Receive(kGgaNone + kGsaNone, [this] { return form().GPSStatusPanel->text() == "No Fix"; });
  EXPECT_FALSE(form().GPSStatusPanel->isHidden());
  EXPECT_FALSE(link().GPSWatchdogTimer().isActive());
  // Quality 1 hides the panel although the GSA still says no fix.
  Receive(kGga, [this] { return form().GPSStatusPanel->isHidden(); });
  EXPECT_EQ(form().GPSStatusPanel->text(), "GPS Fix (SPS)");
  Receive(Sentence("GPGSA,A,2,04,05,09,,,,,,,,,,2.0,1.0,1.7"),
          [this] { return form().buttonPicture() == GpsPicture::Fix2D; });
  EXPECT_TRUE(link().GPSWatchdogTimer().isActive());
  // The button stops it.
  form().GPSBtn->click();
  EXPECT_EQ(form().tag(), 0);
  EXPECT_FALSE(gps().ComOpen());
}

TEST_F(GpsLinkTest, APortThatCannotOpenShowsTheSerialLayersError) {
  options_->GPSComPort->setText(QStringLiteral("/dev/no-such-gps"));
  options_->ApplySettings();
  form().GPSBtn->click();
  EXPECT_EQ(form().tag(), 0);
  ASSERT_EQ(messages_.texts("error").size(), 1U);
  EXPECT_NE(messages_.texts("error")[0].find("/dev/no-such-gps"), std::string::npos);
}

TEST_F(GpsLinkTest, AutoDetectionFindsTheReceiverOnItsPort) {
  PseudoTerminal second;
  ASSERT_TRUE(second.ok());
  ports_.ports.push_back(second.device());
  options_->GPSComPort->setText(QStringLiteral("7"));
  std::vector<std::string> tried;
  // Only the second port's receiver talks, and only while its port is open.
  clock_.onWait = [&] {
    if (gps().ComOpen() && gps().ComPort() == "2") second.Send(kGsa3D);
  };
  options_->AutoGPSBtn->click();
  EXPECT_EQ(options_->GPSComPort->text(), "2");
  EXPECT_TRUE(messages_.texts("information").empty());
  EXPECT_FALSE(options_->AutoGPSPanel->isVisibleTo(options_.get()));
  EXPECT_TRUE(options_->OKBtn->isEnabled());
  EXPECT_FALSE(gps().ComOpen());
}

TEST_F(GpsLinkTest, AutoDetectionWithoutAReceiverSaysSo) {
  options_->AutoGPSBtn->click();
  EXPECT_EQ(options_->GPSComPort->text(), "1");
  EXPECT_EQ(messages_.texts("information"),
            std::vector<std::string>{"GPS not found on this system"});
}

TEST_F(GpsLinkTest, TheButtonMovesWithShowLatitudeLongitude) {
  for (const bool show : {true, false}) {
    options_->ShowLatLon->setChecked(show);
    options_->ApplySettings();
    const QLabel* edge = show ? form().LonLabel : form().VSILabel;
    EXPECT_EQ(form().GPSBtn->x(), edge->geometry().right() + 1);
    EXPECT_EQ(form().width(), form().GPSBtn->x() + 60 + 6);
    EXPECT_EQ(form().height(), form().GPSBtn->y() + 40 + 1);
    EXPECT_EQ(form().GPSStatusPanel->width(), form().GPSBtn->x());
  }
}

TEST_F(GpsLinkTest, AReplayFliesAtTenTimesItsPaceAndFallsSilentAtItsEnd) {
  main_.gps()->UseReplay(std::string(KESTRO_SOURCE_DIR) + "/data/sample/SUS-STL.nmea", 10);
  form().GPSBtn->click();
  ASSERT_TRUE(gps().ComOpen());
  EXPECT_TRUE(main_.state().fix.replaying);
  // The log starts at 14:00:00 UTC; its first fix comes after five seconds without one.
  clock_.Advance(1000);
  const DateTime start = EncodeDateTime({2024, 6, 1, 14, 0, 0});
  EXPECT_NEAR((main_.state().fix.GPSTime - start) * 86400, 10, 0.5);
  EXPECT_NEAR(main_.state().fix.GPSLat, 38.6621, 0.001);
  // The whole log of 904 s at ten times its pace, then ten seconds of silence and more. It ends
  // at the ramp, a quarter mile beyond St Louis Lambert's reference point.
  for (int i = 0; i < 90; ++i) clock_.Advance(1000);
  EXPECT_EQ(form().tag(), 1);
  EXPECT_NEAR(main_.state().fix.GPSLat, 38.7506, 0.001);
  clock_.Advance(22000);
  EXPECT_EQ(form().tag(), 0);
  EXPECT_FALSE(gps().ComOpen());
}

// The track and flight logs in a data folder of the test's own (the sample's airports).
class GpsLogTest : public GpsLinkTest {
 protected:
  void SetUp() override {
    GpsLinkTest::SetUp();
    options_.reset();
    CopySampleAirportFiles(data_.path());
    WriteSettings(
        "HomeAirport=SUS\r\nGPSComPort=1\r\nLogGPS=1\r\nPilotInitials=JD\r\nACType=C172\r\n"
        "ACTail=N123AB\r\n",
        data_.DataFolder());
    options_ = std::make_unique<TOptions>(main_, settings_);
    messages_.messages.clear();
  }

  [[nodiscard]] std::vector<std::string> FlightLogs() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("LOG - ", 0) == 0) names.push_back(name);
    }
    return names;
  }

  TempFolder data_;
};

TEST_F(GpsLogTest, StopOffersTheFlightLogAnsweredBothWays) {
  form().GPSBtn->click();
  Receive(kGsa3D + kGga + kRmc, [this] { return !main_.state().GPSLogLines.empty(); });
  ASSERT_EQ(main_.state().GPSLogLines.size(), 2u);  // the nearest airport, then the fix
  EXPECT_TRUE(std::filesystem::exists(data_ / "GPSLOG.TXT"));

  // No: the track stays, and the zero fix after the stop is not logged.
  messages_.answers = {false};
  form().GPSBtn->click();
  EXPECT_FALSE(gps().ComOpen());
  EXPECT_EQ(messages_.texts("question").size(), 1u);
  EXPECT_EQ(main_.state().GPSLogLines.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(data_ / "GPSLOG.TXT"));
  EXPECT_TRUE(FlightLogs().empty());

  // Yes at the next stop: the whole track becomes the flight log.
  form().GPSBtn->click();
  clock_.Advance(61000);
  Receive(kGsa3D + kGga + kRmc, [this] { return main_.state().GPSLogLines.size() == 3; });
  form().GPSBtn->click();
  EXPECT_EQ(messages_.texts("question").size(), 2u);
  EXPECT_TRUE(main_.state().GPSLogLines.empty());
  EXPECT_FALSE(std::filesystem::exists(data_ / "GPSLOG.TXT"));
  EXPECT_EQ(FlightLogs().size(), 1u);
}

TEST_F(GpsLogTest, AReplayedFlightLogsAndNamesItselfAsFlown) {
  main_.gps()->UseReplay(std::string(KESTRO_SOURCE_DIR) + "/data/sample/SUS-STL.nmea", 10);
  form().GPSBtn->click();
  for (int i = 0; i < 120; ++i) clock_.Advance(1000);
  EXPECT_EQ(form().tag(), 0);  // the watchdog stopped the silent receiver
  EXPECT_EQ(messages_.texts("question").size(), 1u);
  // A line per minute of the flight's own time, on 1 June 2024. The taxi at each end lasts two and
  // a half minutes, so two slow lines show a landing there.
  EXPECT_EQ(FlightLogs(),
            std::vector<std::string>{"LOG - JD 240601 C172 N123AB SUS-STL- NL2 TT0.24.TXT"});
}

class RecordingChart : public ChartFollowTarget {
 public:
  void showChartAt(bool force, double, double) override {
    calls.push_back(force ? "show forced" : "show");
  }
  void markPosition(double, double) override { calls.push_back("mark"); }
  [[nodiscard]] bool busy() const override { return false; }
  [[nodiscard]] bool settlePending() const override { return false; }
  [[nodiscard]] bool centreOnPlane() const override { return centre; }
  [[nodiscard]] bool airportDiagramMode() const override { return false; }
  [[nodiscard]] double centreLat() const override { return 38.66; }
  [[nodiscard]] double centreLon() const override { return -90.65; }
  void setCentreOnPlaneButton(bool enabled, bool on) override {
    calls.push_back(std::string("button ") + (enabled ? "enabled " : "disabled ") +
                    (on ? "on" : "off"));
  }
  bool centre = true;
  std::vector<std::string>& calls;
  explicit RecordingChart(std::vector<std::string>& log) : calls(log) {}
};

TEST(FixDistributorTest, StepsInOrderAndANestedCallStopsAtTheGuard) {
  SharedState state;
  state.fix.GPSLat = 38.75;  // 5.4 NM north of the chart's centre
  state.fix.GPSLon = -90.65;
  state.fix.GPSSOG = 88;
  state.chart.CurrentChart.Loaded = true;
  std::vector<std::string> calls;
  RecordingChart chart(calls);
  ProcessFixHooks hooks;
  FixDistributor* self = nullptr;
  bool nested = false;
  hooks.portOpen = [] { return false; };
  hooks.simulatorRunning = [] { return false; };
  hooks.saveFlightLog = [&] { calls.push_back("flight log"); };
  hooks.trackStep = [&] { calls.push_back("track"); };
  hooks.computeLeg = [&](double lat1, double, double, double) {
    calls.push_back("leg " + std::to_string(static_cast<int>(lat1)));
  };
  hooks.chart = [&] { return static_cast<ChartFollowTarget*>(&chart); };
  hooks.showGpsValues = [&] {
    calls.push_back("gps window");
    // A fix that arrives while this one is drawn runs only up to the guard.
    if (!nested) {
      nested = true;
      self->ProcessFix();
    }
  };
  hooks.updateNavigation = [&] { calls.push_back("navigation"); };
  FixDistributor distributor(state, hooks);
  self = &distributor;
  distributor.ProcessFix();
  EXPECT_EQ(calls, std::vector<std::string>({"flight log", "track", "leg 38", "show", "mark",
                                             "gps window", "flight log", "track", "navigation"}));
  EXPECT_EQ(state.settings.CruiseSpeed, 88);
  EXPECT_FALSE(state.fix.processingFix);
  // While the port is open the flight log is not offered; centre-on-plane off: no following.
  calls.clear();
  chart.centre = false;
  distributor.hooks().portOpen = [] { return true; };
  distributor.ProcessFix();
  EXPECT_EQ(calls,
            std::vector<std::string>({"track", "leg 38", "mark", "gps window", "navigation"}));
}

}  // namespace
}  // namespace kestro::testing

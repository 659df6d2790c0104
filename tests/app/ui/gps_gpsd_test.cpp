#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <string>

#include "gps/ui/gps_byte_sources.h"
#include "gps/ui/gps_component.h"
#include "support/manual_clock.h"
#include "support/pseudo_terminal.h"

namespace kestro::testing {
namespace {

// Runs until done() or the real time is up: here the test waits for other programs (gpsd and
// gpsfake starting and sending), not for any timer of the program.
bool WaitFor(int ms, const std::function<bool()>& done) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done() && elapsed.elapsed() < ms) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  return done();
}

quint16 FreePort() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  return server.serverPort();
}

// gpsd, fed by gpsfake with the sample flight, on a port of this test's own (an installed gpsd
// may already serve the default port).
TEST(GpsdTest, TheSampleFlightArrivesThroughGpsd) {
  const QString gpsfake = QStandardPaths::findExecutable(QStringLiteral("gpsfake"));
  if (gpsfake.isEmpty()) GTEST_SKIP() << "gpsfake (gpsd-clients) is not installed";
  const quint16 port = FreePort();
  ASSERT_NE(port, 0);
  QProcess fake;
  fake.start(gpsfake, {QStringLiteral("-q"), QStringLiteral("-c"), QStringLiteral("0.02"),
                       QStringLiteral("-P"), QString::number(port),
                       QString::fromLatin1(KESTRO_SOURCE_DIR) + "/data/sample/SUS-STL.nmea"});
  ASSERT_TRUE(fake.waitForStarted(10000));
  const bool answers = WaitFor(20000, [port] {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    return probe.waitForConnected(200);
  });
  ASSERT_TRUE(answers) << "gpsd did not start: " << fake.readAllStandardError().toStdString();

  ManualClock clock;
  ListedPorts ports;
  TGPS gps(clock, [&](const std::string& text, int baud, std::string& error) {
    return MakeByteSource(text, baud, ports, clock, error);
  });
  int fixes = 0;
  double lat = 0;
  int dimension = 0;
  QObject::connect(&gps, &TGPS::OnValidFix, [&](double Lat, double, double, double) {
    ++fixes;
    lat = Lat;
  });
  QObject::connect(&gps, &TGPS::OnFixProgress, [&](const QString&, int d) { dimension = d; });
  ASSERT_TRUE(gps.setComPort("gpsd:127.0.0.1:" + std::to_string(port)));
  ASSERT_TRUE(gps.setComOpen(true)) << gps.ComError();
  EXPECT_TRUE(WaitFor(20000, [&] { return fixes >= 3; }));
  EXPECT_NEAR(lat, 38.7, 0.1);
  EXPECT_EQ(dimension, 3);
  gps.setComOpen(false);

  fake.terminate();
  if (!fake.waitForFinished(5000)) fake.kill();
}

TEST(GpsdTest, NoDaemonIsAnErrorOfTheConnection) {
  ManualClock clock;
  ListedPorts ports;
  TGPS gps(clock, [&](const std::string& text, int baud, std::string& error) {
    return MakeByteSource(text, baud, ports, clock, error);
  });
  gps.setComPort("gpsd:127.0.0.1:" + std::to_string(FreePort()));
  EXPECT_FALSE(gps.setComOpen(true));
  EXPECT_NE(gps.ComError().find("gpsd at 127.0.0.1"), std::string::npos) << gps.ComError();
}

}  // namespace
}  // namespace kestro::testing

/*
 * Tries ports one at a time through the GPS component. Each try closes the component, points it at
 * a port and, if it opens, lets messages run for the listen time. A fix-progress signal that
 * arrives while the port is open sets the shared found flag. gpsd is tried first, then the
 * numbered serial ports from 1.
 */
#include "gps/ui/gps_auto_detect.h"

#include <algorithm>

namespace kestro {

bool GpsAutoDetect::Listen(const std::string& port, bool& found, bool pauseWhenClosed) {
  gps_.setComOpen(false);
  gps_.setComPort(port);
  if (gps_.setComOpen(true)) {
    // Returns early as soon as found turns true. The port is closed again either way, so the next
    // try starts from a closed component.
    clock_.ProcessMessagesFor(kListenMs, [&found] { return found; });
    gps_.setComOpen(false);
    return true;
  }
  if (pauseWhenClosed) clock_.ProcessMessagesFor(kPauseMs, [&found] { return found; });
  return false;
}

std::optional<std::string> GpsAutoDetect::Run(int baud, const Progress& progress) {
  bool found = false;
  const QMetaObject::Connection watch = QObject::connect(
      &gps_, &TGPS::OnFixProgress, [this, &found](const QString&, int) { found = gps_.ComOpen(); });
  auto cancelled = [&progress] { return progress.cancelled && progress.cancelled(); };
  auto tell = [&progress](const std::string& text) {
    if (progress.trying) progress.trying(text);
  };

  gps_.setComBaud(baud);
  clock_.ProcessMessagesFor(kPauseMs, {});

  std::optional<std::string> result;
  // gpsd owns the receiver where it runs; a refused connection costs no pause.
  tell("gpsd...");
  if (!cancelled() && Listen("gpsd", found, false) && found) result = "gpsd";

  const std::vector<std::string> listed = ports_.Ports();
  // Only ports the list holds are tried, at most 14; with 3 listed, ports 1 to 3 are tried.
  const int count = std::min(kPortsTried, static_cast<int>(listed.size()));
  for (int n = 1; n <= count && !result && !cancelled(); ++n) {
    tell("COM " + std::to_string(n) + " (" + listed[static_cast<std::size_t>(n - 1)] + ")...");
    Listen(std::to_string(n), found, true);
    if (found) result = std::to_string(n);
  }
  QObject::disconnect(watch);
  gps_.setComOpen(false);
  return result;
}

}  // namespace kestro

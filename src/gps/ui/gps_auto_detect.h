#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/widgets/program_clock.h"
#include "gps/ui/gps_component.h"
#include "gps/ui/serial_port_list.h"

namespace kestro {

// Looks for a receiver: first at gpsd on this computer when it answers, then on the first 14
// serial ports in the order port numbers count them. A receiver is found as soon as a GSA sentence
// with a fix type other than 0 arrives while its port is open; each port gets 8 s, a port that
// cannot be opened is left after a 2 s pause.
class GpsAutoDetect {
 public:
  static constexpr int kPortsTried = 14;
  static constexpr int kListenMs = 8000;
  static constexpr int kPauseMs = 2000;

  struct Progress {
    std::function<void(const std::string&)> trying;  // "gpsd...", "COM 1 (/dev/ttyUSB0)..."
    std::function<bool()> cancelled;                 // looked at before each port
  };

  GpsAutoDetect(TGPS& gps, const SerialPortList& ports, ProgramClock& clock)
      : gps_(gps), ports_(ports), clock_(clock) {}

  // The GPSComPort text where the receiver answered ("gpsd" or the port's number), or nothing.
  // The component's handlers must have been removed; the port is closed afterwards.
  [[nodiscard]] std::optional<std::string> Run(int baud, const Progress& progress);

 private:
  bool Listen(const std::string& port, bool& found, bool pauseWhenClosed);

  TGPS& gps_;
  const SerialPortList& ports_;
  ProgramClock& clock_;
};

}  // namespace kestro

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// The GPSComPort setting names where the receiver's bytes come from:
// - a number n (as settings files have always held): the n-th serial port in the order of
//   OrderSerialPorts; "COMn", as settings copied from Windows hold, is the number n too;
// - a device name ("/dev/ttyUSB0", "ttyUSB0");
// - "gpsd", "gpsd:HOST" or "gpsd:HOST:PORT": the gpsd daemon (default 127.0.0.1, port 2947).
enum class GpsPortKind { Number, Device, Gpsd };

struct GpsPortSetting {
  GpsPortKind kind = GpsPortKind::Number;
  int number = 0;
  std::string device;
  std::string host = "127.0.0.1";
  std::uint16_t port = 2947;
};

inline constexpr const char* kDefaultGpsPortText = "3";

// The setting as the program keeps it: blanks trimmed, the default port "3" when empty.
[[nodiscard]] std::string NormaliseGpsPortText(std::string_view text);

// Nothing when the text names no port: a number below 1, or a gpsd text whose port is no number
// from 1 to 65535.
[[nodiscard]] std::optional<GpsPortSetting> ParseGpsPort(std::string_view text);

// The order in which port numbers count the system's serial ports, the same on every machine:
// USB serial adapters (ttyUSB*) first, as most receivers are, then USB modems (ttyACM*), then
// every other port; within each group by name, numbers inside names compared as numbers
// (ttyS2 before ttyS10).
[[nodiscard]] std::vector<std::string> OrderSerialPorts(std::vector<std::string> ports);

}  // namespace kestro

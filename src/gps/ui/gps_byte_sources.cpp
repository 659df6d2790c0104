/*
 * Turns a port text into a byte source. ParseGpsPort classifies the text: gpsd gets a gpsd source
 * with its host and port, and a device name gets a serial source. A number picks the n-th entry of
 * the serial port list, counted from 1. Text that fails to parse, or a number beyond the list,
 * yields nullptr with a message in error.
 */
#include "gps/ui/gps_byte_sources.h"

#include "gps/gps_port_setting.h"
#include "gps/ui/byte_source_gpsd.h"
#include "gps/ui/byte_source_serial.h"

namespace kestro {

std::unique_ptr<ByteSource> MakeByteSource(const std::string& portText, int baud,
                                           const SerialPortList& ports, ProgramClock& clock,
                                           std::string& error) {
  const auto setting = ParseGpsPort(portText);
  if (!setting) {
    error = "GPS Com Port \"" + portText +
            "\" names no port: give a port number, a device name such as /dev/ttyUSB0, or gpsd "
            "(gpsd:HOST:PORT).";
    return nullptr;
  }
  switch (setting->kind) {
    case GpsPortKind::Gpsd:
      return std::make_unique<GpsdByteSource>(QString::fromStdString(setting->host), setting->port,
                                              clock);
    case GpsPortKind::Device:
      return std::make_unique<SerialByteSource>(QString::fromStdString(setting->device), baud);
    case GpsPortKind::Number: {
      const std::vector<std::string> listed = ports.Ports();
      // With two listed ports, port 3 fails here, while port 2 opens listed[1].
      if (setting->number > static_cast<int>(listed.size())) {
        error = "GPS Com Port " + std::to_string(setting->number) + ": this computer has " +
                std::to_string(listed.size()) + " serial port(s).";
        return nullptr;
      }
      return std::make_unique<SerialByteSource>(
          QString::fromStdString(listed[static_cast<std::size_t>(setting->number - 1)]), baud);
    }
  }
  return nullptr;
}

}  // namespace kestro

#pragma once

#include <memory>
#include <string>

#include "app/widgets/program_clock.h"
#include "gps/ui/byte_source.h"
#include "gps/ui/serial_port_list.h"

namespace kestro {

// Makes the byte source a GPSComPort text names (see ParseGpsPort): the n-th listed serial port,
// a named device, or gpsd. Nothing, with the reason in error, when the text names no port.
[[nodiscard]] std::unique_ptr<ByteSource> MakeByteSource(const std::string& portText, int baud,
                                                         const SerialPortList& ports,
                                                         ProgramClock& clock, std::string& error);

}  // namespace kestro

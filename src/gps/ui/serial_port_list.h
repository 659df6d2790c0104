#pragma once

#include <string>
#include <vector>

namespace kestro {

// The serial ports of the computer, in the order port numbers count them (OrderSerialPorts).
// Tests list pseudo-terminals, which the system's own listing never shows.
class SerialPortList {
 public:
  virtual ~SerialPortList() = default;
  [[nodiscard]] virtual std::vector<std::string> Ports() const = 0;
};

class SystemSerialPortList : public SerialPortList {
 public:
  [[nodiscard]] std::vector<std::string> Ports() const override;
};

}  // namespace kestro

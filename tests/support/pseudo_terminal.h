#pragma once

// A pseudo-terminal standing in for a GPS receiver on a serial port: the program opens the
// device, the test writes the receiver's sentences into the other end.
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "gps/ui/serial_port_list.h"

namespace kestro::testing {

class PseudoTerminal {
 public:
  PseudoTerminal() {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    device_ = ttyname(slave_);
  }
  ~PseudoTerminal() {
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  [[nodiscard]] bool ok() const { return !device_.empty(); }
  [[nodiscard]] const std::string& device() const { return device_; }
  void Send(const std::string& bytes) const {
    if (master_ >= 0) (void)!write(master_, bytes.data(), bytes.size());
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string device_;
};

// The ports the test says the computer has.
class ListedPorts : public SerialPortList {
 public:
  [[nodiscard]] std::vector<std::string> Ports() const override { return ports; }
  std::vector<std::string> ports;
};

}  // namespace kestro::testing

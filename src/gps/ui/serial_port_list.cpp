/*
 * Collects every serial port the system reports, by its system location, and hands the list to
 * OrderSerialPorts to put it in order.
 */
#include "gps/ui/serial_port_list.h"

#include <QSerialPortInfo>

#include "gps/gps_port_setting.h"

namespace kestro {

std::vector<std::string> SystemSerialPortList::Ports() const {
  std::vector<std::string> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    ports.push_back(info.systemLocation().toStdString());
  }
  return OrderSerialPorts(std::move(ports));
}

}  // namespace kestro

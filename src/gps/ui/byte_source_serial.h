#pragma once

#include <QSerialPort>

#include "gps/ui/byte_source.h"

namespace kestro {

// A serial port with the line settings NMEA receivers use: 8 data bits, no parity, 1 stop bit,
// no flow control, at the baud rate of the settings.
class SerialByteSource : public ByteSource {
  Q_OBJECT

 public:
  SerialByteSource(const QString& device, int baud);
  bool open() override;
  void close() override;
  [[nodiscard]] bool isOpen() const override { return port_.isOpen(); }
  [[nodiscard]] QByteArray takeBytes() override { return port_.readAll(); }
  void write(const QByteArray& bytes) override;
  void setBaud(int baud) override;
  [[nodiscard]] std::string errorString() const override { return error_; }

 private:
  QString device_;
  QSerialPort port_;
  std::string error_;
};

}  // namespace kestro

#pragma once

#include <QTcpSocket>

#include "app/widgets/program_clock.h"
#include "gps/ui/byte_source.h"

namespace kestro {

// A connection to the gpsd daemon, which owns the receiver's port on most Linux machines. It asks
// for the receiver's raw NMEA sentences and passes those on; gpsd's own JSON reports are dropped.
class GpsdByteSource : public ByteSource {
  Q_OBJECT

 public:
  static constexpr int kConnectMs = 3000;
  static constexpr const char* kWatch = "?WATCH={\"enable\":true,\"nmea\":true}\n";

  GpsdByteSource(QString host, quint16 port, ProgramClock& clock);
  // Connects (letting window messages run for at most kConnectMs) and asks for NMEA.
  bool open() override;
  void close() override;
  [[nodiscard]] bool isOpen() const override { return open_; }
  [[nodiscard]] QByteArray takeBytes() override;
  void write(const QByteArray& bytes) override;
  void setBaud(int /*baud*/) override {}
  [[nodiscard]] std::string errorString() const override { return error_; }

 private:
  void readLines();

  QString host_;
  quint16 port_;
  ProgramClock& clock_;
  QTcpSocket socket_;
  bool open_ = false;
  QByteArray partial_;  // a line not yet ended
  QByteArray sentences_;
  std::string error_;
};

}  // namespace kestro

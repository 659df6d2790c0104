#pragma once

#include <QByteArray>
#include <QObject>
#include <string>

namespace kestro {

// Where the receiver's bytes come from: a serial port, a gpsd connection or a recorded log.
// Everything above the bytes is the same for all of them.
class ByteSource : public QObject {
  Q_OBJECT

 public:
  // false when it cannot be opened; errorString() then says why, in the words of the layer below.
  virtual bool open() = 0;
  virtual void close() = 0;
  [[nodiscard]] virtual bool isOpen() const = 0;
  // The bytes that arrived since the last call.
  [[nodiscard]] virtual QByteArray takeBytes() = 0;
  virtual void write(const QByteArray& bytes) = 0;
  virtual void setBaud(int baud) = 0;
  [[nodiscard]] virtual std::string errorString() const = 0;

 signals:
  void bytesArrived();
};

}  // namespace kestro

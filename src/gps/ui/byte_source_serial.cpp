/*
 * Wraps a serial port with fixed 8-N-1 settings and no flow control, forwarding the port's
 * readyRead as bytesArrived; reads, writes and baud changes go straight to the port. A failed open
 * keeps the device name with the port's error text.
 */
#include "gps/ui/byte_source_serial.h"

namespace kestro {

SerialByteSource::SerialByteSource(const QString& device, int baud) : device_(device) {
  port_.setPortName(device);
  port_.setBaudRate(baud);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  connect(&port_, &QSerialPort::readyRead, this, &ByteSource::bytesArrived);
}

bool SerialByteSource::open() {
  if (port_.open(QIODevice::ReadWrite)) return true;
  error_ = device_.toStdString() + ": " + port_.errorString().toStdString();
  return false;
}

void SerialByteSource::close() {
  port_.close();
}

void SerialByteSource::write(const QByteArray& bytes) {
  port_.write(bytes);
}

void SerialByteSource::setBaud(int baud) {
  port_.setBaudRate(baud);
}

}  // namespace kestro

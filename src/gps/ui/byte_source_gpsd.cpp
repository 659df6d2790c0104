/*
 * Connects to gpsd over TCP, asks it to stream raw NMEA, and turns the socket's data into whole
 * sentences. readLines gathers bytes into lines, keeps only those starting with "$" or "!" and
 * queues them with CR LF; takeBytes hands over and empties that queue, and bytesArrived tells the
 * owner to call it.
 */
#include "gps/ui/byte_source_gpsd.h"

#include <utility>

namespace kestro {
namespace {

// A line longer than this without an end is no line gpsd sends.
constexpr qsizetype kLongestLine = 4096;

}  // namespace

GpsdByteSource::GpsdByteSource(QString host, quint16 port, ProgramClock& clock)
    : host_(std::move(host)), port_(port), clock_(clock) {
  connect(&socket_, &QTcpSocket::readyRead, this, &GpsdByteSource::readLines);
}

bool GpsdByteSource::open() {
  const std::string where = "gpsd at " + host_.toStdString() + ":" + std::to_string(port_);
  bool failed = false;
  // The handler lives only while connecting; it sets failed so the wait can end before kConnectMs
  // runs out.
  const auto connection = connect(&socket_, &QAbstractSocket::errorOccurred, this,
                                  [&failed](QAbstractSocket::SocketError) { failed = true; });
  socket_.connectToHost(host_, port_);
  clock_.ProcessMessagesFor(
      kConnectMs, [&] { return failed || socket_.state() == QAbstractSocket::ConnectedState; });
  disconnect(connection);
  if (socket_.state() != QAbstractSocket::ConnectedState) {
    error_ =
        where + ": " + (failed ? socket_.errorString().toStdString() : std::string("no answer"));
    // abort drops the attempt, so a later open starts again from an unconnected socket.
    socket_.abort();
    return false;
  }
  socket_.write(kWatch);
  open_ = true;
  return true;
}

void GpsdByteSource::close() {
  open_ = false;
  socket_.abort();
  partial_.clear();
  sentences_.clear();
}

QByteArray GpsdByteSource::takeBytes() {
  return std::exchange(sentences_, {});
}

void GpsdByteSource::write(const QByteArray& bytes) {
  if (open_) socket_.write(bytes);
}

void GpsdByteSource::readLines() {
  partial_ += socket_.readAll();
  bool any = false;
  qsizetype start = 0;
  for (qsizetype end = partial_.indexOf('\n'); end >= 0; end = partial_.indexOf('\n', start)) {
    QByteArray line = partial_.mid(start, end - start);
    start = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith('$') || line.startsWith('!')) {
      sentences_ += line + "\r\n";
      any = true;
    }
  }
  partial_.remove(0, start);
  // A run without an end longer than kLongestLine is dropped, so the buffer cannot grow without
  // bound.
  if (partial_.size() > kLongestLine) partial_.clear();
  // No signal once closed, or when only gpsd's own reports arrived.
  if (any && open_) emit bytesArrived();
}

}  // namespace kestro

/*
 * Joins a byte source to the NMEA processor. Bytes are queued, split into sentences by the
 * assembler and processed in order, and each event the processor returns becomes a Qt signal. Each
 * complete sentence restarts the com-loss timer. Once ComTimeOut ms pass without one, OnComLoss
 * fires and the timer stays stopped until the next sentence. Opening goes through the source
 * factory; the alarm, beep and clock setter are function members so they can be replaced.
 */
#include "gps/ui/gps_component.h"

#include <QApplication>
#include <cmath>
#include <ctime>

#include "gps/gps_port_setting.h"
#include "gps/ui/fix_loss_alarm.h"

namespace kestro {
namespace {

// Date-time values count days, and this is the Unix epoch's day. Subtracting it and multiplying by
// 86400 gives Unix seconds.
constexpr double kUnixEpochDays = 25569.0;  // 1 January 1970 as a date-time value

// Sets whole seconds with nanoseconds left at zero; false when clock_settime refuses.
bool SetSystemClockUtc(std::int64_t unixSeconds) {
  timespec now{};
  now.tv_sec = static_cast<time_t>(unixSeconds);
  return clock_settime(CLOCK_REALTIME, &now) == 0;
}

// Each byte becomes one Latin-1 character, so no received byte is dropped by decoding.
QString Latin(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TGPS::TGPS(ProgramClock& clock, SourceFactory sources, QObject* parent)
    : QObject(parent),
      playFixLossAlarm(PlayFixLossAlarm),
      beep(QApplication::beep),
      setSystemClock(SetSystemClockUtc),
      sources_(std::move(sources)),
      comLossTimer_(clock.NewTimer()) {
  comLossTimer_->setInterval(comTimeOut_);
  comLossTimer_->onTimeout = [this] { comLossTimerTimer(); };
  // Runs from construction whether or not a port is open, so one OnComLoss can come before any
  // open.
  comLossTimer_->start();
}

TGPS::~TGPS() {
  setComOpen(false);
}

QString TGPS::NmeaSentence() const {
  return Latin(processor_.NmeaSentence());
}
QString TGPS::LatAsStr() const {
  return Latin(processor_.LatAsStr());
}
QString TGPS::LonAsStr() const {
  return Latin(processor_.LonAsStr());
}
QString TGPS::StnDGPS() const {
  return Latin(processor_.state().StnDGPS);
}
QString TGPS::FixMode() const {
  return Latin(processor_.state().FixMode);
}

void TGPS::setComBaud(int baud) {
  if (baud == baud_) return;
  baud_ = baud;
  if (source_) source_->setBaud(baud);
}

bool TGPS::setComPort(const std::string& port) {
  if (port == port_) return true;
  if (!ComOpen()) {
    port_ = port;
    return true;
  }
  setComOpen(false);
  port_ = port;
  return setComOpen(true);
}

int TGPS::ComNumber() const {
  const auto setting = ParseGpsPort(port_);
  return setting && setting->kind == GpsPortKind::Number ? setting->number : 0;
}

bool TGPS::setComOpen(bool open) {
  if (open == ComOpen()) return true;
  processor_.ResetFixProgress();
  if (!open) {
    // The source may be inside its own signal: it goes once control is back in the loop.
    source_->disconnect(this);
    source_->close();
    source_.release()->deleteLater();
    // Emptying pending_ also ends a HandleBytes loop that is running further up the stack, because
    // its index then exceeds the size.
    pending_.clear();
    return true;
  }
  error_.clear();
  // Without a factory the open fails with an empty ComError.
  std::unique_ptr<ByteSource> source = sources_ ? sources_(port_, baud_, error_) : nullptr;
  if (!source) return false;
  // A source that fails to open is destroyed when this function returns; only an open source is
  // kept.
  if (!source->open()) {
    error_ = source->errorString();
    return false;
  }
  connect(source.get(), &ByteSource::bytesArrived, this, &TGPS::sourceHasBytes);
  source_ = std::move(source);
  return true;
}

void TGPS::setComTimeOut(int ms) {
  comTimeOut_ = ms;
  comLossTimer_->setInterval(ms);
}

void TGPS::SendStr(const QByteArray& text) {
  if (source_) source_->write(text);
}

bool TGPS::SetSysClock() {
  if (!processor_.state().fixValid || processor_.state().UTCTime < 0) return false;
  // e.g. UTCTime 25570.5 gives 1.5 × 86400 = 129600 seconds after the epoch.
  const double seconds = (processor_.state().UTCTime - kUnixEpochDays) * 86400.0;
  return setSystemClock && setSystemClock(static_cast<std::int64_t>(std::llround(seconds)));
}

void TGPS::sourceHasBytes() {
  if (source_) HandleBytes(source_->takeBytes());
}

void TGPS::HandleBytes(const QByteArray& bytes) {
  pending_ += bytes;
  // A nested call from inside a handler only appends. The outer loop still reaches those bytes
  // because it rereads the size on every pass.
  if (draining_) return;
  draining_ = true;
  // pending_ may grow (a handler let messages run) or be emptied (the port was closed) meanwhile.
  for (qsizetype i = 0; i < pending_.size(); ++i) {
    if (auto sentence = assembler_.Add(pending_[i])) processSentence(*sentence);
  }
  pending_.clear();
  draining_ = false;
}

void TGPS::processSentence(const std::string& sentence) {
  // Stopping and starting restarts the full interval from this sentence.
  comLossTimer_->stop();
  comLossTimer_->start();
  for (const NmeaEvent& event : processor_.Process(sentence)) {
    switch (event.kind) {
      case NmeaEventKind::FixLoss:
        emit OnFixLoss();
        if (FixLossAlarm && playFixLossAlarm) playFixLossAlarm();
        break;
      case NmeaEventKind::Error:
        emit OnError(Latin(event.text));
        if (ErrorBeep && beep) beep();
        break;
      case NmeaEventKind::Sentence:
        emit OnSentence(Latin(event.text), event.fields);
        break;
      case NmeaEventKind::ValidFix:
        emit OnValidFix(event.lat, event.lon, event.SOG, event.COG);
        break;
      case NmeaEventKind::FixProgress:
        emit OnFixProgress(Latin(event.text), event.number);
        break;
      case NmeaEventKind::FixQuality:
        emit OnFixQuality(Latin(event.text), event.number);
        break;
    }
  }
}

void TGPS::comLossTimerTimer() {
  comLossTimer_->stop();
  emit OnComLoss();
}

}  // namespace kestro

/*
 * Plays a recorded log back through the byte-source interface. Open reads the whole file into
 * steps, and a single-shot timer delivers one step per tick, after the gap to the previous step's
 * time divided by the speed. Each delivery appends to the pending bytes, arms the next tick and
 * then signals; takeBytes hands that buffer over and empties it.
 */
#include "gps/ui/byte_source_replay.h"

#include <cmath>
#include <utility>

#include "common/text_file.h"

namespace kestro {

ReplayByteSource::ReplayByteSource(std::filesystem::path log, double speed, ProgramClock& clock)
    : log_(std::move(log)), speed_(speed > 0 ? speed : 1.0), timer_(clock.NewTimer()) {
  timer_->setSingleShot(true);
  timer_->onTimeout = [this] { sendNext(); };
}

bool ReplayByteSource::open() {
  const auto contents = ReadWholeFile(log_);
  if (!contents) {
    error_ = "Cannot read the NMEA log " + log_.string();
    return false;
  }
  steps_ = ReadNmeaReplay(*contents);
  next_ = 0;
  open_ = true;
  scheduleNext();
  return true;
}

void ReplayByteSource::close() {
  open_ = false;
  timer_->stop();
  pending_.clear();
}

QByteArray ReplayByteSource::takeBytes() {
  return std::exchange(pending_, {});
}

void ReplayByteSource::scheduleNext() {
  if (!open_ || next_ >= steps_.size()) return;
  const double previous = next_ == 0 ? 0 : steps_[next_ - 1].atSeconds;
  const double waitMs = (steps_[next_].atSeconds - previous) * 1000.0 / speed_;
  // Waits are capped at one day; e.g. steps at 10 s and 12 s at speed 4 wait 2000 / 4 = 500 ms.
  timer_->setInterval(static_cast<int>(std::lround(std::min(waitMs, 86400000.0))));
  timer_->start();
}

void ReplayByteSource::sendNext() {
  if (!open_ || next_ >= steps_.size()) return;
  const std::string& bytes = steps_[next_++].bytes;
  pending_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
  scheduleNext();
  emit bytesArrived();
}

}  // namespace kestro

#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "app/widgets/program_clock.h"
#include "gps/nmea_replay_reader.h"
#include "gps/ui/byte_source.h"

namespace kestro {

// A recorded receiver log played back as if a receiver sent it: at the log's own pace by its RMC
// times, or speed times faster. At its end the source stays open and silent, as a receiver that
// stopped talking, so the watchdog switches the GPS off.
class ReplayByteSource : public ByteSource {
  Q_OBJECT

 public:
  ReplayByteSource(std::filesystem::path log, double speed, ProgramClock& clock);
  bool open() override;
  void close() override;
  [[nodiscard]] bool isOpen() const override { return open_; }
  [[nodiscard]] QByteArray takeBytes() override;
  void write(const QByteArray& /*bytes*/) override {}
  void setBaud(int /*baud*/) override {}
  [[nodiscard]] std::string errorString() const override { return error_; }

 private:
  void scheduleNext();
  void sendNext();

  std::filesystem::path log_;
  double speed_;
  std::unique_ptr<ProgramTimer> timer_;
  std::vector<NmeaReplayStep> steps_;
  std::size_t next_ = 0;
  bool open_ = false;
  QByteArray pending_;
  std::string error_;
};

}  // namespace kestro

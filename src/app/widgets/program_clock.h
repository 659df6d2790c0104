#pragma once

#include <functional>
#include <memory>

#include "common/date_time.h"

namespace kestro {

// A timer of the program: an interval, single shot or repeating, and what runs when it fires.
// Windows get real timers from the system clock; tests get timers that fire only when the test
// advances its clock, so no test ever waits for one.
class ProgramTimer {
 public:
  virtual ~ProgramTimer() = default;
  virtual void setInterval(int ms) = 0;
  [[nodiscard]] virtual int interval() const = 0;
  virtual void setSingleShot(bool singleShot) = 0;
  // Starts or restarts the timer: it fires one interval from now.
  virtual void start() = 0;
  virtual void stop() = 0;
  [[nodiscard]] virtual bool isActive() const = 0;
  // An enabled timer keeps its running interval when enabled again.
  void setEnabled(bool enabled) {
    if (!enabled) {
      stop();
    } else if (!isActive()) {
      start();
    }
  }

  std::function<void()> onTimeout;
};

// The clock the program reads and its timers.
class ProgramClock {
 public:
  virtual ~ProgramClock() = default;
  // The computer's local clock as a date-time value.
  [[nodiscard]] virtual DateTime Now() const = 0;
  [[nodiscard]] virtual std::unique_ptr<ProgramTimer> NewTimer() = 0;
  // Lets pending window messages run until done() holds or ms milliseconds have passed on this
  // clock, as the long waits of the GPS start, stop and auto-detection do.
  virtual void ProcessMessagesFor(int ms, const std::function<bool()>& done) = 0;
};

// The real clock: QTimer timers and the local time of the computer.
class SystemClock : public ProgramClock {
 public:
  [[nodiscard]] DateTime Now() const override;
  [[nodiscard]] std::unique_ptr<ProgramTimer> NewTimer() override;
  void ProcessMessagesFor(int ms, const std::function<bool()>& done) override;
};

}  // namespace kestro

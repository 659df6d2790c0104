#pragma once

// A program clock that moves only when the test moves it: timers fire as the test advances the
// clock, and the program's waits that let window messages run advance it in small steps while
// they let real messages (serial-port notifications) through.
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/widgets/program_clock.h"

namespace kestro::testing {

class ManualClock : public ProgramClock {
 public:
  static constexpr int kWaitStepMs = 50;

  explicit ManualClock(DateTime start = EncodeDateTime({2024, 6, 1, 14, 0, 0})) : start_(start) {}

  [[nodiscard]] DateTime Now() const override {
    return start_ + static_cast<double>(elapsedMs_) / 86400000.0;
  }

  [[nodiscard]] std::unique_ptr<ProgramTimer> NewTimer() override {
    return std::make_unique<Timer>(*this);
  }

  // Runs the program's messages, then moves the clock by steps, each step letting the test
  // write to its receivers (onWait) and the messages run again.
  void ProcessMessagesFor(int ms, const std::function<bool()>& done) override {
    int waited = 0;
    for (;;) {
      if (onWait) onWait();
      Deliver();
      if ((done && done()) || waited >= ms) return;
      const int step = std::min(kWaitStepMs, ms - waited);
      Advance(step);
      waited += step;
    }
  }

  // Lets the messages that wait run: bytes written to a pseudo-terminal reach the port only a
  // moment later, so the loop looks a few times.
  static void Deliver() {
    for (int i = 0; i < 3; ++i) {
      QThread::usleep(300);
      QCoreApplication::processEvents();
    }
  }

  // Moves the clock, firing each timer that falls due on the way in time order.
  void Advance(std::int64_t ms) {
    const std::int64_t target = elapsedMs_ + ms;
    for (;;) {
      Timer* next = nullptr;
      for (Timer* timer : timers_) {
        if (timer->active_ && timer->dueMs_ <= target && (!next || timer->dueMs_ < next->dueMs_))
          next = timer;
      }
      if (next == nullptr) break;
      elapsedMs_ = std::max(elapsedMs_, next->dueMs_);
      if (next->singleShot_) {
        next->active_ = false;
      } else {
        next->dueMs_ += std::max(next->interval_, 1);
      }
      if (next->onTimeout) next->onTimeout();
    }
    elapsedMs_ = target;
  }

  std::function<void()> onWait;

 private:
  class Timer : public ProgramTimer {
   public:
    explicit Timer(ManualClock& clock) : clock_(clock) { clock_.timers_.push_back(this); }
    ~Timer() override { std::erase(clock_.timers_, this); }
    void setInterval(int ms) override { interval_ = ms; }
    [[nodiscard]] int interval() const override { return interval_; }
    void setSingleShot(bool singleShot) override { singleShot_ = singleShot; }
    void start() override {
      active_ = true;
      dueMs_ = clock_.elapsedMs_ + interval_;
    }
    void stop() override { active_ = false; }
    [[nodiscard]] bool isActive() const override { return active_; }

    ManualClock& clock_;
    int interval_ = 0;
    bool singleShot_ = false;
    bool active_ = false;
    std::int64_t dueMs_ = 0;
  };

  DateTime start_;
  std::int64_t elapsedMs_ = 0;
  std::vector<Timer*> timers_;
};

}  // namespace kestro::testing

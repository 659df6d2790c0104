/*
 * Supplies the real clock behind the program's clock interface. Its timers wrap a QTimer and
 * forward each timeout to the callback. Waiting pumps Qt's event loop against a monotonic
 * deadline.
 */
#include "app/widgets/program_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace kestro {
namespace {

class QtProgramTimer : public ProgramTimer {
 public:
  QtProgramTimer() {
    // The callback is read each time the timer fires, so it may be set or replaced after the timer
    // is made; an empty one is skipped.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (onTimeout) onTimeout();
    });
  }
  void setInterval(int ms) override { timer_.setInterval(ms); }
  [[nodiscard]] int interval() const override { return timer_.interval(); }
  void setSingleShot(bool singleShot) override { timer_.setSingleShot(singleShot); }
  void start() override { timer_.start(); }
  void stop() override { timer_.stop(); }
  [[nodiscard]] bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

DateTime SystemClock::Now() const {
  return NowLocal();
}

std::unique_ptr<ProgramTimer> SystemClock::NewTimer() {
  return std::make_unique<QtProgramTimer>();
}

void SystemClock::ProcessMessagesFor(int ms, const std::function<bool()>& done) {
  QElapsedTimer elapsed;
  elapsed.start();
  // A short tick wakes the wait when no message arrives, so the deadline and done() are seen.
  QTimer tick;
  tick.start(20);
  // A null done counts as never done, so only the deadline ends the wait; an ms of 0 or less
  // returns before any message runs.
  while ((!done || !done()) && elapsed.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace kestro

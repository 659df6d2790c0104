/*
 * Each pump keeps its own timer in the closure; the first call always processes events, since the
 * timer starts invalid.
 */
#include "app/widgets/throttled_pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

namespace kestro {

EventPump ThrottledEventPump() {
  return [clock = std::make_shared<QElapsedTimer>()] {
    if (clock->isValid() && clock->elapsed() < 5) return;
    QCoreApplication::processEvents();
    clock->start();
  };
}

}  // namespace kestro

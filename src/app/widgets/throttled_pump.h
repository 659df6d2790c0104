#pragma once

#include "common/event_pump.h"

namespace kestro {

// Lets pending window messages run at most every 5 ms. Long operations offer to pump after every
// small step (a candidate airport, a chart row), tens of thousands of times; one idle call costs
// a few microseconds, more than the step itself, while 5 ms keeps the windows just as responsive.
[[nodiscard]] EventPump ThrottledEventPump();

}  // namespace kestro

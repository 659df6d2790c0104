#pragma once

#include <cstdint>
#include <vector>

namespace kestro {

// The fix-loss alarm as 16-bit mono samples: 750 Hz for 500 ms, a 25 ms pause, 1000 Hz for
// 700 ms, a 25 ms pause, 750 Hz for 500 ms.
[[nodiscard]] std::vector<std::int16_t> FixLossAlarmSamples(int sampleRate);

}  // namespace kestro

/*
 * Synthesises the fix-loss alarm as a sequence of sine tones and pauses at amplitude 12000 within
 * the 16-bit range.
 */
#include "gps/fix_loss_alarm_tones.h"

#include <cmath>
#include <numbers>

namespace kestro {

std::vector<std::int16_t> FixLossAlarmSamples(int sampleRate) {
  struct Tone {
    double hertz;  // 0: a pause
    int ms;
  };
  static constexpr Tone kTones[] = {{750, 500}, {0, 25}, {1000, 700}, {0, 25}, {750, 500}};
  std::vector<std::int16_t> samples;
  for (const Tone& tone : kTones) {
    // The sample count is truncated: at 44100 Hz a 25 ms pause gives 1102 samples. The phase
    // restarts at zero for each tone, and a pause writes sin(0), which is 0.
    const long count = static_cast<long>(sampleRate) * tone.ms / 1000;
    for (long i = 0; i < count; ++i) {
      const double phase = 2.0 * std::numbers::pi * tone.hertz * static_cast<double>(i) /
                           static_cast<double>(sampleRate);
      samples.push_back(static_cast<std::int16_t>(std::lround(12000.0 * std::sin(phase))));
    }
  }
  return samples;
}

}  // namespace kestro

#pragma once

namespace kestro {

// Plays the fix-loss alarm on the default audio output, when the computer has one; otherwise
// nothing happens. The tones play while the program goes on: waiting for them would hold back
// the receiver's sentences and every window for almost two seconds.
void PlayFixLossAlarm();

}  // namespace kestro

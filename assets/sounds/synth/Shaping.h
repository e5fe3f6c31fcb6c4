#pragma once

#include <cstdint>

#include "Signal.h"

namespace soundgen {

// Cuts or pads the signal to exactly `seconds`, easing the last `release` seconds out to silence.
Signal fit(Signal signal, float seconds, float release = 0.03f);
// Adds echoes `delay` seconds apart, each `feedback` times the last: caves, halls, villains.
Signal echo(Signal signal, float delay, float feedback, int repeats);
// Underwater bubbles: `count` little rising chirps scattered between `from` and `to` seconds.
Signal bubbles(int count, float from, float to, uint64_t seed);
// A struck sine at a fixed pitch, gone (-60 dB) after `decay` seconds: clicks, pings, wood and bone.
Signal ping(float hz, float decay);
// A burst of noise in a band around `hz`, gone after `decay` seconds.
Signal noiseBurst(float hz, float q, float decay, uint64_t seed);
// A tone whose pitch glides from one frequency to another (exponentially) while it decays.
Signal blip(float fromHz, float toHz, float seconds, float decay);

}  // namespace soundgen

#pragma once

#include <cstdint>

#include "Filter.h"
#include "Random.h"
#include "Signal.h"

namespace soundgen {

// Pitched notes: `seconds` is how long the key is held; each returns its full ring-out, starting and ending
// at silence. Velocity is 0..1.
Signal marimba(float hz, float seconds, float velocity);
Signal steelPan(float hz, float seconds, float velocity);
Signal chime(float hz, float seconds, float velocity);
Signal organ(float hz, float seconds, float velocity);
Signal roundBass(float hz, float seconds, float velocity);
// A plucked string (Karplus-Strong); `brightness` 0..1 sets how long the upper harmonics ring.
Signal pluck(float hz, float seconds, float velocity, float brightness, uint64_t seed);

// Percussion.
Signal kick(float velocity);
Signal shaker(float velocity, uint64_t seed);
Signal clave(float velocity);
Signal conga(float hz, float velocity);
// A clock's tick: a tiny resonant click.
Signal tick(float hz, float velocity, uint64_t seed);

// Band-limited noise: white noise through a band-pass whose centre follows `hzAt(t)`, shaped by `ampAt(t)`.
template <typename HzAt, typename AmpAt>
Signal noiseSweep(float seconds, float q, uint64_t seed, HzAt hzAt, AmpAt ampAt) {
    Signal out(samplesFor(seconds));
    Random random(seed);
    Filter band(Filter::Mode::BandPass, hzAt(0.0f), q);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        if (i % 8 == 0) band.tune(hzAt(t), q);
        out[i] = ampAt(t) * band.process(random.bipolar());
    }
    return out;
}

}  // namespace soundgen

/*
 * Builds short effects from swept tones and noise, and reworks finished signals. Each generator
 * passes a pitch curve and a level curve as functions of time, and bubbles() layers many such
 * tones into one buffer. Randomness comes only from the caller's seed.
 */
#include "Shaping.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Instruments.h"
#include "Oscillator.h"
#include "Random.h"

namespace soundgen {

Signal fit(Signal signal, float seconds, float release) {
    signal.resize(samplesFor(seconds), 0.0f);
    const size_t ramp = std::min(samplesFor(release), signal.size());
    // Runs backwards from the last sample, which becomes exactly zero. A release longer than the
    // signal is capped to its length, and an empty ramp never reaches the division.
    for (size_t i = 0; i < ramp; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(ramp);
    return signal;
}

Signal echo(Signal signal, float delay, float feedback, int repeats) {
    // Echoes are mixed from this untouched copy; using `signal` would echo the earlier echoes too.
    // With feedback 0.5 the gains run 0.5, 0.25, 0.125.
    const Signal dry = signal;
    float gain = 1;
    for (int i = 1; i <= repeats; ++i) {
        gain *= feedback;
        mixAt(signal, dry, delay * static_cast<float>(i), gain);
    }
    return signal;
}

Signal bubbles(int count, float from, float to, uint64_t seed) {
    Random random(seed);
    Signal out;
    for (int i = 0; i < count; ++i) {
        // The order of these three draws is part of the result: swapping them changes the sound
        // for a given seed.
        const float start = random.range(from, to);
        const float hz = random.range(500, 1500);
        const float level = random.range(0.2f, 0.6f);
        // A bubble's resonance rises as it shrinks near the surface.
        const Signal bubble = sweep(0.07f, Wave::Sine, [hz](float t) { return hz * (1 + 8 * t); },
                                    [level](float t) { return level * strike(t, 0.003f, 0.06f); });
        mixAt(out, bubble, start);
    }
    return out;
}

Signal ping(float hz, float decay) {
    return sweep(decay, Wave::Sine, [hz](float) { return hz; }, [decay](float t) { return strike(t, 0.001f, decay); });
}

Signal noiseBurst(float hz, float q, float decay, uint64_t seed) {
    return noiseSweep(decay, q, seed, [hz](float) { return hz; },
                      [decay](float t) { return strike(t, 0.001f, decay); });
}

Signal blip(float fromHz, float toHz, float seconds, float decay) {
    // Equal times multiply the pitch equally: from 400 to 100 Hz, the halfway point is 200 Hz.
    const float ratio = toHz / fromHz;
    return sweep(seconds, Wave::Triangle,
                 [=](float t) { return fromHz * std::pow(ratio, std::min(1.0f, t / seconds)); },
                 [=](float t) { return swell(t, seconds, 0.004f, 0.01f) * strike(t, 0.0f, decay); });
}

}  // namespace soundgen

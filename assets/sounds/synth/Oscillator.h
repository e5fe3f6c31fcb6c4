#pragma once

#include <cmath>

#include "Signal.h"

namespace soundgen {

enum class Wave { Sine, Triangle, Saw };

// A phase accumulator: each step advances by one sample at the given frequency and
// returns the phase in [0, 1) before the step.
class Phase {
public:
    explicit Phase(float start = 0) : phase_(start) {}
    float step(float hz) {
        const float now = phase_;
        increment_ = hz / kSampleRate;
        phase_ += increment_;
        phase_ -= std::floor(phase_);
        return now;
    }
    // The last step's increment, which band-limited waves need.
    float increment() const { return increment_; }

private:
    float phase_;
    float increment_ = 0;
};

// A fixed-frequency sine at sample `index`, in double precision so long notes keep their phase.
inline float sineAt(float radiansPerSample, size_t index) {
    return static_cast<float>(std::sin(static_cast<double>(radiansPerSample) * static_cast<double>(index)));
}

// One sample of a wave at a phase; the saw is band-limited (polyBLEP) so high notes do not alias.
float waveAt(Wave wave, float phase, float increment);

// Renders `seconds` of a wave whose frequency and amplitude follow functions of time in seconds.
template <typename HzAt, typename AmpAt>
Signal sweep(float seconds, Wave wave, HzAt hzAt, AmpAt ampAt) {
    Signal out(samplesFor(seconds));
    Phase phase;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float p = phase.step(hzAt(t));
        out[i] = ampAt(t) * waveAt(wave, p, phase.increment());
    }
    return out;
}

}  // namespace soundgen

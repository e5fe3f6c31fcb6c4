#include "Oscillator.h"

namespace soundgen {

namespace {

// The polyBLEP residual that rounds off a unit step at phase 0.
float blep(float phase, float increment) {
    if (increment <= 0) return 0;
    if (phase < increment) {
        const float x = phase / increment;
        return x + x - x * x - 1;
    }
    if (phase > 1 - increment) {
        const float x = (phase - 1) / increment;
        return x * x + x + x + 1;
    }
    return 0;
}

}  // namespace

float waveAt(Wave wave, float phase, float increment) {
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw: return 2 * phase - 1 - blep(phase, increment);
    }
    return 0;
}

}  // namespace soundgen

#include "Filter.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace soundgen {

namespace {
// Keeps the cutoff below Nyquist and above DC so the integrators stay well defined.
float clampCutoff(float hz) { return std::clamp(hz, 10.0f, 0.45f * kSampleRate); }
}  // namespace

void Filter::tune(float hz, float q) {
    g_ = std::tan(kPi * clampCutoff(hz) / kSampleRate);
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float Filter::process(float input) {
    const float v3 = input - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode_) {
    case Mode::LowPass: return v2;
    case Mode::BandPass: return k_ * v1;  // unity gain at the centre
    }
    return v2;
}

void Smoother::tune(float hz) { coefficient_ = 1.0f - std::exp(-kTwoPi * clampCutoff(hz) / kSampleRate); }

}  // namespace soundgen

#pragma once

namespace soundgen {

// A state-variable filter (trapezoidal integrators): stays stable while its cutoff moves every sample,
// which formant glides and filter sweeps need.
class Filter {
public:
    enum class Mode { LowPass, BandPass };

    Filter(Mode mode, float hz, float q) : mode_(mode) { tune(hz, q); }

    void tune(float hz, float q);
    float process(float input);

private:
    Mode mode_;
    float g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

// A one-pole low-pass for gentle tone shaping (source tilt, muffling).
class Smoother {
public:
    explicit Smoother(float hz) { tune(hz); }
    void tune(float hz);
    float process(float input) { return state_ += coefficient_ * (input - state_); }

private:
    float coefficient_ = 1;
    float state_ = 0;
};

}  // namespace soundgen

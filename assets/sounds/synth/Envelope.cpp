/*
 * Turns a time in seconds into a gain or control value. Each call works from its arguments and
 * fixed breakpoints alone, so callers may ask for times in any order.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

float Curve::at(float time) const {
    if (points_.empty()) return 0;
    if (time <= points_.front().time) return points_.front().value;
    for (size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
        }
    }
    return points_.back().value;
}

float strike(float time, float attack, float decay) {
    if (time < 0) return 0;
    if (time < attack) return time / attack;
    // 6.9078 is ln(1000), so one decay time after the attack the level is 0.001, or -60 dB. It
    // nears zero but never gets there.
    return std::exp(-6.9078f * (time - attack) / decay);
}

float swell(float time, float length, float attack, float release) {
    if (time < 0 || time > length) return 0;
    const float in = attack > 0 ? std::min(1.0f, time / attack) : 1.0f;
    const float out = release > 0 ? std::min(1.0f, (length - time) / release) : 1.0f;
    return std::min(in, out);
}

}  // namespace soundgen

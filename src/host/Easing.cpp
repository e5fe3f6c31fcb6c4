#include "host/Easing.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

float inQuad(float t) { return t * t; }
float outQuad(float t) { return t * (2 - t); }
float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

float inQuart(float t) { return t * t * t * t; }
float outQuart(float t) { return 1 - inQuart(1 - t); }
float inOutQuart(float t) { return t < 0.5f ? 8 * inQuart(t) : 1 - 8 * inQuart(1 - t); }

float outBack(float t, float overshoot) {
    const float u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

float outBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t >= 1) return 1;  // the last arc's formula lands a rounding error off 1
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) return k * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
    if (t < 2.5f / d) return k * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
    return k * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

// Flash: n swings of equal length between start (0) and end (1). The swing
// boundaries b_0..b_n alternate between the value the flash settles on,
// F = (n odd ? 1 : 0), and the "away" value 1 - F; within a swing the value
// moves linearly from b_k to b_k+1, so b_0 = 0 and b_n = F.
// The power p shortens each away boundary k towards F by a weight
//     w_k = 1 - p * k / n          for p >= 0 (later flashes weaker)
//     w_k = 1 + p * (n - k) / n    for p <  0 (earlier flashes weaker)
// i.e. b_k = F + (1 - 2F) * w_k. The start b_0 is never weakened.
// The In/Out/InOut variants run the same swings on a quad-eased clock, so the
// swings speed up (In), slow down (Out) or both.
float flash(float t, float countParam, float power) {
    const int n = std::max(1, static_cast<int>(std::lround(countParam)));
    const float settle = n % 2 == 1 ? 1.0f : 0.0f;
    if (t >= 1) return settle;
    const float p = std::clamp(power, -1.0f, 1.0f);
    auto boundary = [&](int k) {
        if (k == 0) return 0.0f;
        if (k % 2 == n % 2) return settle;
        const float weight = p >= 0 ? 1 - p * k / n : 1 + p * (n - k) / n;
        return settle + (1 - 2 * settle) * weight;
    };
    const float s = t * n;
    const int k = std::min(static_cast<int>(s), n - 1);
    const float from = boundary(k), to = boundary(k + 1);
    return from + (to - from) * (s - k);
}

}  // namespace

float evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return inQuad(t);
        case Ease::OutQuad: return outQuad(t);
        case Ease::InOutQuad: return inOutQuad(t);
        case Ease::InQuart: return inQuart(t);
        case Ease::OutQuart: return outQuart(t);
        case Ease::InOutQuart: return inOutQuart(t);
        case Ease::OutBack: return outBack(t, overshootOrAmplitude);
        case Ease::OutBounce: return outBounce(t);
        case Ease::Flash: return flash(t, overshootOrAmplitude, period);
        case Ease::InFlash: return flash(inQuad(t), overshootOrAmplitude, period);
        case Ease::OutFlash: return flash(outQuad(t), overshootOrAmplitude, period);
        case Ease::InOutFlash: return flash(inOutQuad(t), overshootOrAmplitude, period);
    }
    return t;
}

}  // namespace host

#pragma once

namespace host {

// Easing curves: map the elapsed fraction of a tween (0..1) to its progress
// from start (0) to end (1). Back eases may overshoot past 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuart,
    OutQuart,
    InOutQuart,
    OutBack,
    OutBounce,
    // Blinks between start and end; see evaluate() for the count and power.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

constexpr float kDefaultOvershoot = 1.70158f;

// Progress at elapsed fraction `t` (clamped to 0..1).
// For OutBack, `overshootOrAmplitude` is how far it overshoots (1.70158 is about 10%).
// For the flash eases it is the number of swings between start and end (rounded, at
// least 1): an odd count ends on the end value, an even count back on the start
// value. `period` (-1..1) is then the power: 0 swings fully every time, above 0
// later swings fall short (they decay), below 0 earlier swings fall short.
float evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

}  // namespace host

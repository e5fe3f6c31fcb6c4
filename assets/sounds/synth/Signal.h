#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

// A mono buffer of samples in -1..1 at kSampleRate.
using Signal = std::vector<float>;

// Left and right channels of equal length.
struct Stereo {
    Signal left;
    Signal right;
};

inline size_t samplesFor(float seconds) { return seconds > 0 ? static_cast<size_t>(seconds * kSampleRate + 0.5f) : 0; }
inline float secondsAt(size_t index) { return static_cast<float>(index) / kSampleRate; }

// Adds `source` times `gain` into `target` from sample `offset` on, growing `target` as needed.
void mixInto(Signal& target, const Signal& source, size_t offset, float gain = 1.0f);
// The same at a time in seconds.
void mixAt(Signal& target, const Signal& source, float seconds, float gain = 1.0f);
void scale(Signal& signal, float gain);

// Equal-power pan: -1 is hard left, +1 hard right.
float leftGain(float pan);
float rightGain(float pan);

float midiToHz(float midiNote);

}  // namespace soundgen

/*
 * Mixes and scales sample buffers, and converts pan positions and MIDI notes into gains and
 * frequencies.
 */
#include "Signal.h"

#include <cmath>

namespace soundgen {

void mixInto(Signal& target, const Signal& source, size_t offset, float gain) {
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void mixAt(Signal& target, const Signal& source, float seconds, float gain) {
    mixInto(target, source, samplesFor(seconds), gain);
}

void scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

// The squares of both gains add up to 1, so loudness holds across the pan; the centre gives each
// side about 0.707.
float leftGain(float pan) { return std::cos((pan + 1) * kPi / 4); }
float rightGain(float pan) { return std::sin((pan + 1) * kPi / 4); }

float midiToHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69) / 12); }

}  // namespace soundgen

/*
 * Renders single notes and drum hits, each into a fresh buffer that is returned by value. Struck
 * instruments and the clave sum decaying sine partials, the organ sums steady ones, the plucked
 * string circulates noise in a delay line, and the rest shape one sweep or noise band. No state is
 * kept between calls and noise comes only from the seed passed in, so the same arguments give the
 * same samples and calls may run in parallel.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Envelope.h"
#include "Oscillator.h"

namespace soundgen {

namespace {

// One sine partial of a struck or blown instrument.
struct Partial {
    // Whole numbers give harmonics; values such as 2.76 fall between them and sound like struck
    // metal.
    float ratio;   // times the note's frequency
    float level;
    float decay;   // seconds to fall 60 dB
};

// Additive synthesis: partials that decay on their own, damped quickly once the key is released.
Signal partials(float hz, float seconds, float velocity, const std::vector<Partial>& set, float release) {
    float longest = 0;
    for (const Partial& p : set) longest = std::max(longest, p.decay);
    // A hold longer than the slowest decay would only add near silence, so the length is capped
    // there. A chime held for 3 s has a longest decay of 1.6 s and comes out 1.7 s long with its
    // release.
    const float length = std::min(seconds, longest) + release;
    Signal out(samplesFor(length));
    for (const Partial& p : set) {
        const float partialHz = hz * p.ratio;
        // A partial near or above half the sample rate would fold back as a false lower tone, so
        // high notes simply lose their top partials.
        if (partialHz > 0.45f * kSampleRate) continue;
        const float step = kTwoPi * partialHz / kSampleRate;
        const size_t attack = samplesFor(0.002f);
        const size_t held = samplesFor(seconds);
        // The decay runs as a per-sample factor: the same curve as strike(), far cheaper in a Debug build.
        const float fall = std::exp(-6.9078f / (p.decay * kSampleRate));
        float level = velocity * p.level;
        for (size_t i = 0; i < out.size(); ++i) {
            const float rise = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
            // The test against held must come first: both are unsigned, and i - held would wrap to
            // a huge number before the release.
            const float damp = i < held ? 1.0f : std::max(0.0f, 1 - secondsAt(i - held) / release);
            out[i] += level * rise * damp * sineAt(step, i);
            // The decay waits for the attack to finish, so the partial reaches its full level
            // before it starts to fall.
            if (i >= attack) level *= fall;
        }
    }
    return out;
}

}  // namespace

Signal marimba(float hz, float seconds, float velocity) {
    // Bars are tuned so the first overtone sits near four times the fundamental; low notes ring longer.
    const float ring = std::clamp(440.0f / hz, 0.4f, 1.2f);
    // The partial at 1.002 times the note beats slowly against the fundamental, 0.88 times a
    // second at 440 Hz.
    return partials(hz, seconds + 0.5f, velocity,
                    {{1, 1, 1.1f * ring}, {3.93f, 0.35f, 0.25f * ring}, {9.2f, 0.12f, 0.06f}, {1.002f, 0.2f, 0.6f}},
                    0.05f);
}

Signal steelPan(float hz, float seconds, float velocity) {
    // A pan note sings its octave and twelfth almost as loudly as its fundamental.
    return partials(hz, seconds, velocity,
                    {{1, 1, 1.4f}, {2.0f, 0.6f, 0.9f}, {3.0f, 0.25f, 0.5f}, {4.01f, 0.12f, 0.3f}, {1.004f, 0.3f, 1.0f}},
                    0.08f);
}

Signal chime(float hz, float seconds, float velocity) {
    return partials(hz, seconds, velocity,
                    {{1, 1, 1.6f}, {2.0f, 0.3f, 1.0f}, {2.76f, 0.2f, 0.6f}, {5.4f, 0.08f, 0.3f}, {8.93f, 0.04f, 0.15f}},
                    0.1f);
}

Signal organ(float hz, float seconds, float velocity) {
    // The extra 0.06 s equals the release given to swell below, so the fade starts just as the key
    // is let go.
    const float length = seconds + 0.06f;
    Signal out(samplesFor(length));
    const float drawbars[][2] = {{0.5f, 0.5f}, {1, 1}, {2, 0.6f}, {3, 0.35f}, {4, 0.25f}, {6, 0.12f}};
    for (const auto& bar : drawbars) {
        const float partialHz = hz * bar[0];
        if (partialHz > 0.45f * kSampleRate) continue;
        const float step = kTwoPi * partialHz / kSampleRate;
        for (size_t i = 0; i < out.size(); ++i) out[i] += bar[1] * sineAt(step, i);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float tremolo = 1 + 0.15f * std::sin(kTwoPi * 5.8f * t);
        // The drawbar levels add up to 2.82, which the factor 0.4 brings down to about 1.13 before
        // velocity and tremolo.
        out[i] *= velocity * 0.4f * swell(t, length, 0.015f, 0.06f) * tremolo;
    }
    return out;
}

// The level sinks from full towards 0.55 while the key is held, giving a soft pluck on a sustained
// tone.
Signal roundBass(float hz, float seconds, float velocity) {
    const float length = seconds + 0.1f;
    return sweep(length, Wave::Triangle, [hz](float) { return hz; }, [=](float t) {
        return velocity * swell(t, length, 0.004f, 0.1f) * (0.55f + 0.45f * strike(t, 0.004f, 0.5f));
    });
}

Signal pluck(float hz, float seconds, float velocity, float brightness, uint64_t seed) {
    const float length = seconds + 0.08f;
    Signal out(samplesFor(length));
    // The delay line holds one whole period, so the pitch is rounded to a whole number of samples.
    // That error grows with pitch, as the period gets shorter.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kSampleRate / hz + 0.5f));
    Random random(seed);
    std::vector<float> line(period);
    // A softened burst of noise excites the string; a warmer pluck starts with fewer highs.
    Smoother pick(400 + 6000 * brightness);
    for (float& x : line) x = pick.process(random.bipolar());
    // This is the share of the current sample in the average below, from 0.5 to 0.95. A higher
    // share smooths less on each trip, so the highs last longer.
    const float damping = 0.5f + 0.45f * std::clamp(brightness, 0.0f, 1.0f);
    float previous = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t at = i % period;
        const float current = line[at];
        // The two weights add up to 1, so the factor 0.996 keeps the loop gain below one and even
        // the lowest tones die away.
        line[at] = 0.996f * (damping * current + (1 - damping) * previous);
        // Keeps the value read before the overwrite; taking line[at] here would feed the filtered
        // output back and change the filter.
        previous = current;
        out[i] = velocity * current * swell(secondsAt(i), length, 0.002f, 0.08f);
    }
    return out;
}

Signal kick(float velocity) {
    return sweep(0.3f, Wave::Sine, [](float t) { return 45 + 90 * std::exp(-t * 30); },
                 [velocity](float t) { return velocity * strike(t, 0.002f, 0.28f); });
}

Signal shaker(float velocity, uint64_t seed) {
    return noiseSweep(0.09f, 1.2f, seed, [](float) { return 7000.0f; },
                      [velocity](float t) { return velocity * strike(t, 0.012f, 0.07f); });
}

// The 0.08 s hold outlasts the slowest decay of 0.07 s, so the clip is 0.07 s plus the 0.01 s
// release.
Signal clave(float velocity) {
    return partials(2500, 0.08f, velocity, {{1, 1, 0.07f}, {1.72f, 0.3f, 0.04f}}, 0.01f);
}

// The pitch starts a quarter above hz and drops back within a few hundredths of a second, like a
// skin tightened by the hand.
Signal conga(float hz, float velocity) {
    return sweep(0.35f, Wave::Sine, [hz](float t) { return hz * (1 + 0.25f * std::exp(-t * 40)); },
                 [velocity](float t) { return velocity * strike(t, 0.002f, 0.3f); });
}

// A band this narrow passes little of the noise's energy, and the factor 3 makes up for it.
Signal tick(float hz, float velocity, uint64_t seed) {
    return noiseSweep(0.05f, 12, seed, [hz](float) { return hz; },
                      [velocity](float t) { return 3 * velocity * strike(t, 0.0005f, 0.03f); });
}

}  // namespace soundgen

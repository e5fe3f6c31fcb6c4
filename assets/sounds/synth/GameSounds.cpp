// The game's one-shot effects.

#include <cmath>
#include <utility>

#include "Catalog.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Oscillator.h"
#include "Random.h"
#include "Shaping.h"
#include "Voice.h"
#include "Words.h"

namespace soundgen {

namespace {

// The slap's noise band drops from 3000 Hz towards 600 Hz and the glug's sine from 130 Hz towards
// 80 Hz. sharkIntro mixes this clip in as well, so a change here alters both sounds.
Signal splash() {
    // The slap of the water, its spray, the raft going under with a glug, and bubbles rising after it.
    Signal out = noiseSweep(1.0f, 0.7f, 11, [](float t) { return 600 + 2400 * std::exp(-t * 6); },
                            [](float t) { return 1.4f * strike(t, 0.006f, 0.5f); });
    mixAt(out, noiseBurst(6000, 1, 0.3f, 12), 0.01f, 0.5f);
    mixAt(out, sweep(0.6f, Wave::Sine, [](float t) { return 80 + 50 * std::exp(-t * 5); },
                     [](float t) { return 0.5f * strike(t, 0.02f, 0.45f); }),
          0.05f);
    mixAt(out, bubbles(16, 0.15f, 0.8f, 13), 0, 0.6f);
    return fit(out, 0.95f, 0.12f);
}

Signal sharkUp() {
    Signal out = blip(520, 880, 0.13f, 0.3f);
    mixAt(out, blip(780, 1560, 0.22f, 0.35f), 0.09f);
    mixAt(out, blip(1560, 3120, 0.2f, 0.2f), 0.11f, 0.25f);  // sparkle an octave up
    return fit(out, 0.34f, 0.04f);
}

Signal roundOver() {
    Signal out = chime(midiToHz(76), 0.3f, 0.8f);    // E5 ...
    mixAt(out, chime(midiToHz(72), 0.4f, 0.9f), 0.22f);  // ... settling on C5
    return fit(out, 0.8f, 0.15f);
}

Signal achieve() {
    // A fast rising C major arpeggio into a held chord, with sparkles scattered over it.
    const int arpeggio[] = {72, 76, 79, 84, 88};
    Signal out;
    // Notes start 0.07 s apart, so the fifth enters at 0.28 s and the chord at 0.36 s follows one
    // step later.
    for (int i = 0; i < 5; ++i) mixAt(out, steelPan(midiToHz(arpeggio[i]), 0.12f, 0.7f), 0.07f * i);
    for (int note : {84, 88, 91}) mixAt(out, chime(midiToHz(note), 0.8f, 0.5f), 0.36f);
    Random random(21);
    for (int i = 0; i < 12; ++i) {
        // The pitch is drawn in its own statement so that it comes before the start time. With
        // both draws inside one argument list their order would be unspecified, and the same seed
        // could give different sparkles from one compiler to another.
        const float hz = random.range(2500, 5000);
        mixAt(out, ping(hz, 0.1f), random.range(0.35f, 1.15f), 0.25f);
    }
    return fit(out, 1.4f, 0.2f);
}

// The base pitch starts at 360 Hz and settles towards 200 Hz, closing about two thirds of the gap
// every 0.04 s, while a 30 Hz wobble bends it by up to 12 percent either way.
Signal floatBoing() {
    // Rubber: the pitch jumps, then wobbles down as the float springs back.
    return fit(sweep(0.22f, Wave::Triangle,
                     [](float t) { return (200 + 160 * std::exp(-t * 25)) * (1 + 0.12f * std::sin(kTwoPi * 30 * t)); },
                     [](float t) { return strike(t, 0.002f, 0.2f); }),
               0.2f, 0.03f);
}

// The body is a sine that falls from 150 Hz towards 60 Hz.
Signal knock() {
    Signal out = sweep(0.12f, Wave::Sine, [](float t) { return 60 + 90 * std::exp(-t * 40); },
                       [](float t) { return strike(t, 0.001f, 0.1f); });
    // Wood and coral ring briefly at a couple of inharmonic modes.
    for (float hz : {420.0f, 1130.0f}) mixAt(out, ping(hz, 0.05f), 0, 0.35f);
    mixAt(out, noiseBurst(3000, 1, 0.008f, 31), 0, 0.6f);
    return fit(out, 0.12f, 0.02f);
}

Signal advance() {
    // A wave swells under the rafts and draws back.
    const Curve shape{{0, 0}, {0.32f, 1}, {0.7f, 0}};
    // The breakpoints sit at the same times as those of shape, so the noise is brightest, at 700
    // Hz, just when the wave is loudest. Move them together.
    const Curve centre{{0, 250}, {0.32f, 700}, {0.7f, 300}};
    auto level = [&](float t) { return shape.at(t); };
    Signal out = noiseSweep(0.7f, 0.8f, 41, [&](float t) { return centre.at(t); }, level);
    mixAt(out, noiseSweep(0.7f, 1.5f, 42, [](float) { return 2200.0f; }, level), 0, 0.2f);
    mixAt(out, sweep(0.7f, Wave::Sine, [](float t) { return 70 + 25 * t; }, level), 0, 0.3f);
    return fit(out, 0.7f, 0.05f);
}

Signal launch() {
    const Curve shape{{0, 0}, {0.06f, 1}, {0.5f, 0}};
    // The centre climbs by equal ratios, 400 Hz at the start, 1200 Hz at 0.125 s and 3600 Hz at
    // 0.25 s, where min holds it for the rest of the sound.
    Signal out = noiseSweep(0.5f, 1.2f, 51, [](float t) { return 400 * std::pow(9.0f, std::min(1.0f, t / 0.25f)); },
                            [&](float t) { return shape.at(t); });
    // This layer falls in a straight line and ends at 1600 Hz after 0.3 s. The line would cross
    // zero near 0.83 s, so a longer layer needs another formula.
    mixAt(out, noiseSweep(0.3f, 0.7f, 52, [](float t) { return 2500 - 3000 * t; },
                          [](float t) { return strike(t, 0.004f, 0.22f); }),
          0, 0.8f);
    mixAt(out, bubbles(6, 0.1f, 0.4f, 53), 0, 0.5f);
    return fit(out, 0.5f, 0.05f);
}

Signal evilLaugh() {
    const Speaker villain{.pitchHz = 95, .formantScale = 0.95f, .roughness = 0.3f, .seed = 61};
    const std::vector<Phone> laugh = mwa() + cackle(mouth::kAh, 3, 0.26f, 1.2f, -0.1f) +
                                     std::vector<Phone>{aspirate(mouth::kAh, 0.06f), vowel(mouth::kAh, 0.25f, 0.95f),
                                                        vowel(mouth::kAh, 0.2f, 0.7f), fade(mouth::kAh, 0.1f, 0.65f)};
    // The echo is laid over the whole spoken laugh, and fit comes last so that it works on the
    // echoed signal.
    return fit(echo(speak(laugh, villain), 0.13f, 0.3f, 3), 2.0f, 0.2f);
}

Signal sharkIntro() {
    // A jaunty pick-up, a beat of rest and a bright hit, then the shark dives in.
    const float notes[][2] = {{0.0f, 67}, {0.15f, 72}, {0.3f, 76}, {0.45f, 79}, {0.75f, 76}, {0.9f, 84}};
    Signal out;
    for (const auto& note : notes) mixAt(out, marimba(midiToHz(note[1]), 0.14f, 0.8f), note[0]);
    mixAt(out, steelPan(midiToHz(84), 0.4f, 0.5f), 0.9f);
    // Spelling out std::pair in the first entry fixes the element type for the bare braces after
    // it. The note is an int there, hence the cast below.
    for (const auto& bass : {std::pair{0.0f, 48}, {0.45f, 43}, {0.9f, 48}})
        mixAt(out, roundBass(midiToHz(static_cast<float>(bass.second)), 0.25f, 0.6f), bass.first);
    for (float at : {0.0f, 0.3f, 0.45f, 0.9f}) mixAt(out, clave(0.3f), at);
    mixAt(out, splash(), 1.1f, 0.9f);
    return fit(out, 2.1f, 0.15f);
}

Signal menuBlip() {
    Signal out = blip(880, 880, 0.06f, 0.2f);
    // 1320 Hz is 3/2 of 880 Hz, a perfect fifth above the first blip.
    mixAt(out, blip(1320, 1320, 0.1f, 0.12f), 0.05f);
    return fit(out, 0.15f, 0.02f);
}

}  // namespace

// Nothing is rendered here: the lambda keeps its own copy of render and runs it when the recipe is
// rendered. The signal becomes the single channel of the clip, and the false flag makes the
// generator fade its edges and level it as an effect.
SoundRecipe effect(std::string name, std::function<Signal()> render) {
    return {std::move(name), false, [render] { return Channels{render()}; }};
}

// Each name becomes the file name of a WAV, so names must be unique across the catalog or one
// sound overwrites another. The generator renders recipes on several threads at once, so these
// functions must not share mutable state; each one builds its own signals and Random.
std::vector<SoundRecipe> gameSounds() {
    return {effect("splash", splash),
            effect("sharkup", sharkUp),
            effect("roundOver", roundOver),
            effect("achieve", achieve),
            effect("sharkFloatCollision", floatBoing),
            effect("sharkNonFloatCollision", knock),
            effect("advance", advance),
            effect("shlaunch", launch),
            effect("evilLaugh", evilLaugh),
            effect("sharkIntro", sharkIntro),
            effect("menuBlip", menuBlip)};
}

}  // namespace soundgen

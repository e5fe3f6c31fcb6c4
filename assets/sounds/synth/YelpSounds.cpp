// Everyone's yelps: the beach-goers' exclamations and the spooky theme's monsters.

#include <cmath>

#include "Catalog.h"
#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"
#include "Random.h"
#include "Shaping.h"
#include "Words.h"

namespace soundgen {

namespace {

using namespace mouth;

// A yelp that is only a voice: what is said and who says it.
struct Exclamation {
    // Only the pointer is kept. The table below fills it with string literals, which outlive the
    // table itself.
    const char* name;
    std::vector<Phone> words;
    Speaker speaker;
};

// Builds the table afresh on each call, which lets yelpSounds move the words out of it. Each row
// has its own seed: 101 to 114 for the beach-goers, and numbers from 202 to 214 for the monsters.
// The gaps at 207 and 211 are taken by the pumpkin and the clown, whose voices are mixed with
// other sounds further down; the skeleton has 201. Fields left out of a row keep Speaker's
// defaults, so designators must stay in the order Speaker declares them.
std::vector<Exclamation> exclamations() {
    return {
        {"guyHey", hey(), {.pitchHz = 120, .seed = 101}},
        {"galHey", hey(1.3f), {.pitchHz = 215, .formantScale = 1.17f, .speed = 1.1f, .seed = 102}},
        {"cowboy", yeeOuch(), {.pitchHz = 135, .formantScale = 1.02f, .vibratoHz = 6, .vibratoDepth = 0.02f,
                               .seed = 103}},
        {"galCream", eek(), {.pitchHz = 255, .formantScale = 1.2f, .speed = 1.15f, .seed = 104}},
        {"galCrossleg", whoa(), {.pitchHz = 200, .formantScale = 1.15f, .speed = 0.95f, .seed = 105}},
        {"galNap", huh(), {.pitchHz = 185, .formantScale = 1.14f, .speed = 0.75f, .breathiness = 0.15f, .seed = 106}},
        {"galRead", hmph(), {.pitchHz = 205, .formantScale = 1.16f, .seed = 107}},
        {"galTowel", yikes(), {.pitchHz = 240, .formantScale = 1.18f, .speed = 1.1f, .seed = 108}},
        {"guy2", ow(), {.pitchHz = 105, .formantScale = 0.97f, .seed = 109}},
        {"guyNap", huh(), {.pitchHz = 98, .formantScale = 0.96f, .speed = 0.7f, .breathiness = 0.12f, .seed = 110}},
        {"guyRead", oof(), {.pitchHz = 112, .seed = 111}},
        {"guySilly", whoop(), {.pitchHz = 150, .formantScale = 1.05f, .speed = 0.9f, .vibratoDepth = 0.04f,
                               .seed = 112}},
        {"galSelfie", ow(), {.pitchHz = 270, .formantScale = 1.22f, .speed = 1.25f, .seed = 113}},
        {"guyDisgruntled", hey(-0.6f), {.pitchHz = 92, .formantScale = 0.94f, .speed = 0.9f, .roughness = 0.35f,
                                        .seed = 114}},
        {"ghost", wooo(), {.pitchHz = 330, .formantScale = 1.1f, .breathiness = 0.3f, .vibratoHz = 3.5f,
                           .vibratoDepth = 0.07f, .buzz = 0.25f, .seed = 202}},
        {"mummy", groan(), {.pitchHz = 85, .formantScale = 0.92f, .speed = 0.9f, .roughness = 0.4f, .muffle = 0.75f,
                            .seed = 203}},
        {"wolf", howl(), {.pitchHz = 420, .formantScale = 1.3f, .vibratoHz = 5, .vibratoDepth = 0.025f, .buzz = 0.35f,
                          .seed = 204}},
        {"reaper", breathyHiss(), {.pitchHz = 55, .formantScale = 0.85f, .breathiness = 0.5f, .roughness = 0.3f,
                                   .seed = 205}},
        {"zombieM", moan(), {.pitchHz = 82, .formantScale = 0.93f, .speed = 0.9f, .roughness = 0.5f, .seed = 206}},
        {"witch", cackle(kAe, 6, 0.15f, 1.3f, -0.05f), {.pitchHz = 360, .formantScale = 1.2f, .vibratoHz = 8,
                                                         .vibratoDepth = 0.03f, .roughness = 0.35f, .seed = 208}},
        {"frankenstein", rrragh(), {.pitchHz = 72, .formantScale = 0.88f, .roughness = 0.45f, .seed = 209}},
        {"vampire", bleh(), {.pitchHz = 150, .vibratoHz = 6, .vibratoDepth = 0.02f, .seed = 210}},
        {"goblin", snarl(), {.pitchHz = 300, .formantScale = 1.45f, .speed = 1.1f, .roughness = 0.7f, .seed = 212}},
        {"zombieW", moan(), {.pitchHz = 175, .formantScale = 1.12f, .speed = 0.9f, .roughness = 0.45f, .seed = 213}},
        {"nurse", shriek(), {.pitchHz = 880, .formantScale = 1.3f, .vibratoHz = 7, .vibratoDepth = 0.03f,
                             .seed = 214}},
    };
}

// Scatters twelve short pings over the first 0.3 s, each with its own random frequency, start and
// level. The signal starts empty, so this relies on mixAt making room for each ping.
Signal boneClatter(uint64_t seed) {
    Random random(seed);
    Signal out;
    for (int i = 0; i < 12; ++i) {
        const float hz = random.range(900, 2500);
        mixAt(out, ping(hz, 0.03f), random.range(0, 0.3f), random.range(1.5f, 3.0f));
    }
    return out;
}

Signal skeleton() {
    Signal out = boneClatter(301);
    const Speaker skull{.pitchHz = 140, .formantScale = 1.05f, .breathiness = 0.2f, .buzz = 0.7f, .bandwidth = 2.2f,
                        .seed = 201};
    // The voice enters at 0.22 s, while late pings may still start until 0.3 s, so the clatter
    // runs into it. The word opens with 0.06 s of breath, which softens the overlap.
    mixAt(out, speak(hollowAh(), skull), 0.22f);
    return out;
}

// A hollow gourd knocked: a low, quickly falling tone with an inharmonic ring.
Signal bonk() {
    // The tone starts at 200 Hz and settles towards 160: after 0.05 s it is near 175 Hz, and by
    // the end at 0.3 s it is almost exactly 160.
    Signal out = sweep(0.3f, Wave::Sine, [](float t) { return 160 + 40 * std::exp(-t * 20); },
                       [](float t) { return strike(t, 0.001f, 0.25f); });
    // 440 Hz is 2.75 times the settled 160 Hz, not a whole multiple, so the ear hears a separate
    // woody ring rather than an overtone. It starts with the knock and is mixed in at 0.3.
    mixAt(out, ping(440, 0.1f), 0, 0.3f);
    return out;
}

Signal pumpkin() {
    Signal out = bonk();
    const Speaker jack{.pitchHz = 260, .formantScale = 1.25f, .roughness = 0.2f, .seed = 207};
    // The laugh starts at 0.2 s, over the tail of the 0.3 s knock. Its four syllables rise in
    // pitch through 1.3, 1.35, 1.4 and 1.45, where the witch's fall.
    mixAt(out, speak(cackle(kEh, 4, 0.14f, 1.3f, 0.05f), jack), 0.2f, 0.8f);
    return out;
}

// A bicycle horn: a bright buzzy tone squeezed out of a rubber bulb.
Signal honk() {
    // The pitch creeps up by only 1% over the note, from 370 Hz to about 373.7 at 0.25 s.
    Signal raw = sweep(0.25f, Wave::Saw, [](float t) { return 370 * (1 + 0.04f * t); },
                       [](float t) { return swell(t, 0.25f, 0.02f, 0.06f); });
    // The cutoff passes the saw's first five harmonics (the fifth is 1850 Hz) and weakens those
    // well above it. One filter runs over the whole note in sample order, because its output
    // depends on the samples before; a new one per sample would break the tone.
    Filter horn(Filter::Mode::LowPass, 2200, 2.5f);
    for (float& sample : raw) sample = horn.process(sample);
    return raw;
}

Signal clown() {
    Signal out = honk();
    const Speaker bozo{.pitchHz = 320, .formantScale = 1.2f, .speed = 1.1f, .seed = 211};
    // Starts 0.01 s after the 0.25 s horn has ended, so the two do not overlap. A longer horn
    // needs a later start here. The five syllables climb from pitch 1.4 to 1.64.
    mixAt(out, speak(cackle(kEe, 5, 0.12f, 1.4f, 0.06f), bozo), 0.26f, 0.8f);
    return out;
}

}  // namespace

// Lists the plain voices first, in table order, then the three sounds that mix a voice with an
// effect. The latter need no captured data, so their functions are passed as they are.
std::vector<SoundRecipe> yelpSounds() {
    std::vector<SoundRecipe> recipes;
    // The loop keeps the returned table alive until it ends, and the non-const reference allows
    // moving from its rows.
    for (Exclamation& e : exclamations())
        recipes.push_back(effect(e.name, [words = std::move(e.words), speaker = e.speaker] {
            // The lambda owns its words and speaker, so it can run after the table is gone. It
            // does not alter them, so it can also run more than once.
            return speak(words, speaker);
        }));
    recipes.push_back(effect("skeleton", skeleton));
    recipes.push_back(effect("pumpkin", pumpkin));
    recipes.push_back(effect("clown", clown));
    return recipes;
}

}  // namespace soundgen

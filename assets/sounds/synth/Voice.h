#pragma once

#include <cstdint>
#include <vector>

#include "Signal.h"

namespace soundgen {

// The first three resonances of a vocal tract, in Hz, for an adult male; a Speaker scales them.
struct Formants {
    float f1;
    float f2;
    float f3;
};

// One sound of an utterance. Its values hold for the first part of its duration, then glide into the next
// phone's, the way a mouth moves from one shape to the next.
struct Phone {
    float duration;        // seconds at normal speed
    Formants formants;
    float voice = 1;       // glottal buzz
    float breath = 0;      // aspiration noise through the vocal tract ("h")
    float hiss = 0;        // noise through its own narrow band ("s", "f", "ch", plosive bursts)
    float hissHz = 5000;
    float pitch = 1;       // times the speaker's pitch
    float glide = 0.4f;    // share of the duration spent moving to the next phone
};

// Who speaks: the same phones sound like a different character through these.
struct Speaker {
    float pitchHz = 120;        // base pitch of the glottal pulses
    float formantScale = 1;     // smaller vocal tracts sound higher: about 1.17 for an adult woman
    float speed = 1;            // above 1 speaks faster
    float breathiness = 0.04f;  // aspiration mixed into voiced sound
    float vibratoHz = 5.5f;
    float vibratoDepth = 0.01f; // share of the pitch
    float roughness = 0;        // 0..1 jitter and shimmer: growls, creaks, groans
    float buzz = 1;             // 1 a glottal pulse, 0 a pure tone (whistly ghosts and howls)
    float bandwidth = 1;        // times the usual formant bandwidths: wider sounds hollow
    float muffle = 0;           // 0..1 a low-pass over everything (through bandages, under a sheet)
    uint64_t seed = 1;
};

// Synthesizes the phones as spoken by the speaker: glottal pulses and noise through a cascade of formant
// resonators that glide with the phones.
Signal speak(const std::vector<Phone>& phones, const Speaker& speaker);

}  // namespace soundgen

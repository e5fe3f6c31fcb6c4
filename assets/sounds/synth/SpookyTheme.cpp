#include "Themes.h"

namespace soundgen {

namespace {

constexpr int kBeats = 3;

// A: the organ creeps up the D minor chord and slides off it chromatically.
const char* kCreep =
    "D5/1 F5/1 A5/1 | G#5/1 A5/2 | Bb5/1 A5/1 G5/1 | E5/1 C#5/1 A4/1 |"
    "D5/1 F5/1 A5/1 | D6/1.5 C6/.5 Bb5/1 | G5/1 Bb5/1 E5/1 | D5/3";
// B: the theremin floats a long line over the relative major and back.
const char* kFloat =
    "A5/2 C6/1 | G5/2 E5/1 | F5/1.5 E5/.5 D5/1 | C#5/3 |"
    "D5/1 F5/1 Bb5/1 | A5/1.5 G5/.5 F5/1 | E5/1 G5/1 Bb5/1 | A5/1 G5/1 C#5/1";
// A': the creep again, scampering in the middle and climbing back to the top of the loop.
const char* kReturn =
    "D5/1 F5/1 A5/1 | G#5/1 A5/2 | Bb5/1 A5/1 G5/1 | E5/1 C#5/1 A4/1 |"
    "D5/.5 E5/.5 F5/.5 G5/.5 A5/1 | D6/1.5 C6/.5 Bb5/1 | G5/1 E5/1 C#5/1 | A4/1 C#5/1 E5/1";
const char* kChords =
    "Dm:3 Dm:3 Gm:3 A:3 Dm:3 Bb:3 Gm:3 Dm:3 | F:3 C:3 Dm:3 A:3 Bb:3 Gm:3 Edim:3 A7:3 |"
    "Dm:3 Dm:3 Gm:3 A:3 Dm:3 Bb:3 Gm:3 A7:3";

}  // namespace

Score spookyScore() {
    const float bridgeStart = 8 * kBeats;
    const float returnStart = 16 * kBeats;
    const float end = 24 * kBeats;
    const std::vector<Chord> progression = chords(kChords, 0);
    // Oom-pah-pah: a plucked root, then two short chord stabs.
    const std::vector<Hit> bass{{0, 1, 0, 0.9f}, {2, 1, 7, 0.5f}};
    const std::vector<Hit> stabs{{1, 0.4f, kWholeChord, 0.35f}, {2, 0.4f, kWholeChord, 0.3f}};
    // The clock: a tick on the beat, a lower tock between, and a soft thump on the downbeat.
    const std::vector<Note> clock{{0, 0, 100, 0.5f}, {1, 0, 94, 0.35f}, {2, 0, 94, 0.35f}, {2.5f, 0, 106, 0.15f}};
    const std::vector<Note> thump{{0, 0, 0, 0.45f}};
    return {
        .title = "musicSpecial",
        .bpm = 126,
        .beatsPerBar = kBeats,
        .sections = {{"A", 8}, {"B", 8}, {"A'", 8}},
        .echoBeats = 1,
        .echoFeedback = 0.35f,
        .parts = {
            {"organ", Instrument::Organ, 0.3f, -0.1f, 0.25f,
             notes(kCreep, 0, kBeats, 0.8f) + notes(kReturn, returnStart, kBeats, 0.8f)},
            {"theremin", Instrument::Theremin, 0.25f, 0.15f, 0.35f, notes(kFloat, bridgeStart, kBeats, 0.8f)},
            {"plucked bass", Instrument::PluckedBass, 0.9f, 0, 0, accompany(progression, bass, kBeats, -1)},
            {"stabs", Instrument::Pizzicato, 0.8f, 0.35f, 0.1f, accompany(progression, stabs, kBeats, 1, 0.02f)},
            {"clock", Instrument::Tick, 1.4f, -0.3f, 0.15f, repeat(clock, kBeats, 0, end)},
            {"thump", Instrument::Kick, 0.6f, 0, 0, repeat(thump, kBeats, 0, end)},
        },
    };
}

}  // namespace soundgen

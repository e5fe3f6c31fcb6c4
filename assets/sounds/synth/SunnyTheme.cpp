#include "Themes.h"

namespace soundgen {

namespace {

constexpr int kBeats = 4;

// A: a call that climbs and answers itself; A': the same call, reaching higher and landing home.
const char* kVerse =
    "E5/.5 G5/.5 r/.5 G5/.5 A5/.5 G5/.5 E5/1 | C5/.5 E5/.5 r/.5 E5/.5 D5/.5 C5/.5 A4/1 |"
    "F4/.5 A4/.5 C5/.5 F5/1 E5/.5 D5/.5 C5/.5 | D5/1.5 B4/.5 G4/1 r/1 |"
    "E5/.5 G5/.5 r/.5 G5/.5 A5/.5 G5/.5 C6/1 | A5/.5 G5/.5 E5/.5 C5/1 D5/.5 E5/1 |"
    "F5/.5 E5/.5 D5/1 B4/.5 C5/.5 D5/1 | C5/1.5 E5/.5 C5/1 r/1";
// B: longer, higher notes for contrast; B' turns around on G7 and picks up back into the top.
const char* kBridge =
    "A5/1.5 G5/.5 F5/1 A5/1 | G5/1.5 F5/.5 D5/1 B4/1 |"
    "E5/.5 G5/.5 B5/1 A5/.5 G5/.5 E5/1 | A5/2 r/.5 C6/.5 B5/.5 A5/.5 |"
    "F5/1 A5/.5 F5/.5 D5/1 F5/1 | G5/1 B5/.5 G5/.5 D5/1 r/1 | E5/.5 G5/.5 C6/.5 G5/.5 E5/.5 C5/.5 E5/1 |"
    "D5/.5 F5/.5 B4/.5 D5/.5 G4/1 B4/.5 D5/.5";
const char* kChords =
    "C:4 Am:4 F:4 G:4 | C:4 Am:4 Dm:2 G:2 C:4 | F:4 G:4 Em:4 Am:4 | Dm:4 G:4 C:4 G7:4";

}  // namespace

Score sunnyScore() {
    const float bridgeStart = 8 * kBeats;
    const float end = 16 * kBeats;
    const std::vector<Chord> progression = chords(kChords, 0);
    // Calypso bass: root, a pickup, the fifth, the octave and back to the fifth.
    const std::vector<Hit> bass{{0, 1.5f, 0, 0.8f}, {1.5f, 0.5f, 0, 0.6f}, {2, 1, 7, 0.7f}, {3, 0.5f, 12, 0.6f},
                                {3.5f, 0.5f, 7, 0.6f}};
    // Off-beat strums, the skank of island guitar.
    const std::vector<Hit> strums{{0.5f, 0.35f, kWholeChord, 0.3f}, {1.5f, 0.35f, kWholeChord, 0.25f},
                                  {2.5f, 0.35f, kWholeChord, 0.3f}, {3.5f, 0.35f, kWholeChord, 0.25f}};
    const std::vector<Note> shakerBar{{0, 0, 0, 0.25f}, {0.5f, 0, 0, 0.45f}, {1, 0, 0, 0.25f}, {1.5f, 0, 0, 0.45f},
                                      {2, 0, 0, 0.25f}, {2.5f, 0, 0, 0.45f}, {3, 0, 0, 0.25f}, {3.5f, 0, 0, 0.45f}};
    const std::vector<Note> kickBar{{0, 0, 0, 0.7f}, {2, 0, 0, 0.6f}};
    // Son clave over two bars: three hits, then two.
    const std::vector<Note> clave{{0, 0, 0, 0.35f}, {1.5f, 0, 0, 0.35f}, {3, 0, 0, 0.35f}, {5, 0, 0, 0.35f},
                                  {6, 0, 0, 0.35f}};
    const std::vector<Note> congas{{1.5f, 0, 55, 0.5f}, {2.5f, 0, 50, 0.45f}, {3.5f, 0, 55, 0.5f},
                                   {3.75f, 0, 59, 0.4f}};
    return {
        .title = "music",
        .bpm = 112,
        .beatsPerBar = kBeats,
        .sections = {{"A", 4}, {"A'", 4}, {"B", 4}, {"B'", 4}},
        .echoBeats = 0.75f,
        .echoFeedback = 0.3f,
        .parts = {
            {"marimba", Instrument::Marimba, 0.8f, -0.15f, 0.25f, notes(kVerse, 0, kBeats, 0.8f)},
            {"steel pan", Instrument::SteelPan, 0.55f, 0.15f, 0.3f, notes(kBridge, bridgeStart, kBeats, 0.8f)},
            {"bass", Instrument::RoundBass, 0.55f, 0, 0, accompany(progression, bass, 4, -1)},
            {"strums", Instrument::Strum, 1.4f, 0.4f, 0.1f, accompany(progression, strums, 4, 1, 0.03f)},
            {"shaker", Instrument::Shaker, 1.2f, -0.4f, 0, repeat(shakerBar, kBeats, 0, end)},
            {"kick", Instrument::Kick, 0.6f, 0, 0, repeat(kickBar, kBeats, 0, end)},
            {"clave", Instrument::Clave, 0.6f, 0.25f, 0.1f, repeat(clave, 2 * kBeats, 0, end)},
            {"congas", Instrument::Conga, 0.4f, -0.25f, 0, repeat(congas, kBeats, bridgeStart, end)},
        },
    };
}

}  // namespace soundgen

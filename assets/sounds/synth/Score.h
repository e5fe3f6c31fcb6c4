#pragma once

#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

struct Note {
    float beat;    // from the start of the loop
    float beats;   // how long it is held
    float midi;    // MIDI note number (60 is middle C); drums use it as their pitch
    float velocity;
};

enum class Instrument { Marimba, SteelPan, Strum, RoundBass, PluckedBass, Pizzicato, Organ, Theremin,
                        Kick, Shaker, Clave, Conga, Tick };
// Drums are listed after every pitched instrument.
inline bool isDrum(Instrument instrument) { return instrument >= Instrument::Kick; }

// One line of the arrangement.
struct Part {
    std::string name;
    Instrument instrument;
    float gain;
    float pan;     // -1 left .. +1 right
    float echo;    // share sent to the echo
    std::vector<Note> notes;
};

struct Section {
    std::string label;
    int bars;
};

// A loop of whole bars.
struct Score {
    std::string title;
    float bpm;
    int beatsPerBar;
    std::vector<Section> sections;
    float echoBeats;     // echo delay
    float echoFeedback;
    std::vector<Part> parts;

    int bars() const;
    float secondsPerBeat() const { return 60.0f / bpm; }
    float loopSeconds() const { return static_cast<float>(bars() * beatsPerBar) * secondsPerBeat(); }
};

// "C4" is 60; sharps with '#', flats with 'b'. Throws std::invalid_argument on anything else.
float noteNumber(const std::string& name);
// Reads notes written as "E5/0.5 G5/1 r/0.5 | ..." (pitch or r for a rest, a slash, beats) from `startBeat` on;
// '|' marks a bar line and every bar must fill exactly `beatsPerBar` beats.
std::vector<Note> notes(const std::string& text, float startBeat, int beatsPerBar, float velocity);

// A chord symbol held for some beats, written "Dm:3", "G7:2", "Bb:4", "Edim:3".
struct Chord {
    float beat;
    float beats;
    int root;               // MIDI note number in the octave from C3
    std::vector<int> tones;  // semitones above the root
};
std::vector<Chord> chords(const std::string& text, float startBeat);

// One hit of an accompaniment pattern, relative to the chord it plays over.
struct Hit {
    float beat;      // into the pattern
    float beats;     // held
    int interval;    // semitones above the chord's root, or kWholeChord
    float velocity;
};
constexpr int kWholeChord = -1;

// Plays the pattern (which repeats every `period` beats) over each chord, transposed by `octave` octaves from
// the chord's root; whole-chord hits roll their tones `rollBeats` apart, lowest first.
std::vector<Note> accompany(const std::vector<Chord>& progression, const std::vector<Hit>& pattern, float period,
                            int octave, float rollBeats = 0);
// Repeats a drum pattern (beats relative to its start) every `period` beats from `fromBeat` up to `toBeat`.
std::vector<Note> repeat(const std::vector<Note>& pattern, float period, float fromBeat, float toBeat);
// Joins parts of one line.
std::vector<Note> operator+(std::vector<Note> first, const std::vector<Note>& second);

// A readable listing of the score: sections and the notes of its melodic parts.
std::string describe(const Score& score);

}  // namespace soundgen

/*
 * Turns compact melody and chord strings into lists of beat-timed notes, and prints a score back
 * as text. notes() and chords() split their text with the same tokenizer and move a running beat
 * forward by each token's length. Chords then pass through accompany(), which lays a hit pattern
 * over them, while repeat() tiles a ready-made pattern and operator+ appends one list to another.
 * Times stay in beats throughout, and malformed names or missing lengths throw instead of being
 * skipped.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

int letterSemitone(char letter) {
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    }
    throw std::invalid_argument(std::string("no such note letter: ") + letter);
}

// The pitch class of "C", "F#", "Bb" at the front of `text`; `used` receives how many characters it took.
int pitchClass(const std::string& text, size_t& used) {
    if (text.empty()) throw std::invalid_argument("empty note name");
    int semitone = letterSemitone(text[0]);
    used = 1;
    // The result is not wrapped to 0..11: "Cb" gives -1 and "B#" gives 12, which lets noteNumber()
    // cross the octave correctly, so "Cb4" is 59, the same as "B3".
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitone += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return semitone;
}

// Matches the whole text left after the root, so a symbol with an unknown suffix throws rather
// than falling back to a major triad.
std::vector<int> chordTones(const std::string& quality) {
    if (quality.empty()) return {0, 4, 7};
    if (quality == "m") return {0, 3, 7};
    if (quality == "7") return {0, 4, 7, 10};
    if (quality == "m7") return {0, 3, 7, 10};
    if (quality == "dim") return {0, 3, 6};
    throw std::invalid_argument("unknown chord quality: " + quality);
}

// Bar lines may touch the notes beside them.
std::istringstream tokensOf(const std::string& text) {
    std::string spaced;
    for (char c : text) spaced += c == '|' ? std::string(" | ") : std::string(1, c);
    // The closing bar line makes notes() check the last bar even when the text doesn't end in '|'.
    return std::istringstream(spaced + " |");
}

std::string nameOf(float midi) {
    static const char* names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    // Note 60 gives index 0 and octave 60 / 12 - 1 = 4, so "C4"; the index needs a number of zero
    // or more.
    const int n = static_cast<int>(std::lround(midi));
    return names[n % 12] + std::to_string(n / 12 - 1);
}

}  // namespace

int Score::bars() const {
    int total = 0;
    for (const Section& section : sections) total += section.bars;
    return total;
}

float noteNumber(const std::string& name) {
    size_t used = 0;
    const int semitone = pitchClass(name, used);
    const std::string octave = name.substr(used);
    // Only digits pass, so a second accidental or a minus sign is rejected here before stoi sees
    // it.
    if (octave.empty() || octave.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("bad octave in note " + name);
    return static_cast<float>(12 * (std::stoi(octave) + 1) + semitone);
}

std::vector<Note> notes(const std::string& text, float startBeat, int beatsPerBar, float velocity) {
    std::vector<Note> out;
    std::istringstream tokens = tokensOf(text);
    std::string token;
    float beat = startBeat;
    float barStart = startBeat;
    while (tokens >> token) {
        if (token == "|") {
            // The tolerance absorbs rounding from summed fractional lengths. A bar line with
            // nothing since the last one is accepted, which allows leading, doubled and closing
            // lines.
            if (std::abs(beat - barStart - static_cast<float>(beatsPerBar)) > 1e-4f && beat != barStart)
                throw std::invalid_argument("a bar of \"" + text + "\" does not hold " + std::to_string(beatsPerBar) +
                                            " beats");
            barStart = beat;
            continue;
        }
        const size_t slash = token.find('/');
        if (slash == std::string::npos) throw std::invalid_argument("note without a length: " + token);
        const float beats = std::stof(token.substr(slash + 1));
        const std::string pitch = token.substr(0, slash);
        // A rest adds no note but still moves the beat on below, so it counts towards filling the
        // bar.
        if (pitch != "r") out.push_back({beat, beats, noteNumber(pitch), velocity});
        beat += beats;
    }
    return out;
}

std::vector<Chord> chords(const std::string& text, float startBeat) {
    std::vector<Chord> out;
    std::istringstream tokens = tokensOf(text);
    std::string token;
    float beat = startBeat;
    while (tokens >> token) {
        // Bar lines are only visual here; chord lengths are not checked against a bar.
        if (token == "|") continue;
        const size_t colon = token.find(':');
        if (colon == std::string::npos) throw std::invalid_argument("chord without a length: " + token);
        const std::string symbol = token.substr(0, colon);
        size_t used = 0;
        // Wrapping keeps the root within 48..59: "Bb" gives 58, and "Cb" goes from -1 to 11, so
        // 59.
        const int root = 48 + (pitchClass(symbol, used) + 12) % 12;
        const float beats = std::stof(token.substr(colon + 1));
        out.push_back({beat, beats, root, chordTones(symbol.substr(used))});
        beat += beats;
    }
    return out;
}

// The pattern restarts with every chord, not with every bar, so a chord shorter than the period
// hears only its beginning. `period` must be above zero or the loop never advances.
std::vector<Note> accompany(const std::vector<Chord>& progression, const std::vector<Hit>& pattern, float period,
                            int octave, float rollBeats) {
    std::vector<Note> out;
    for (const Chord& chord : progression)
        for (float base = 0; base < chord.beats; base += period)
            for (const Hit& hit : pattern) {
                const float into = base + hit.beat;
                // Hits starting at or after the chord's end are dropped and longer ones are cut
                // there. Over a 2-beat chord, a hit at 1.5 held for 1 beat lasts 0.5, and a hit at
                // 2 is skipped.
                if (into >= chord.beats) continue;
                const float beats = std::min(hit.beats, chord.beats - into);
                const float root = static_cast<float>(chord.root + 12 * octave);
                if (hit.interval != kWholeChord) {
                    out.push_back({chord.beat + into, beats, root + static_cast<float>(hit.interval), hit.velocity});
                    continue;
                }
                for (size_t i = 0; i < chord.tones.size(); ++i) {
                    // Each later tone starts later but is shortened by as much, so all end
                    // together: with a roll of 0.03 and a 0.35-beat hit, the third tone starts
                    // 0.06 late and lasts 0.29.
                    const float roll = rollBeats * static_cast<float>(i);
                    out.push_back({chord.beat + into + roll, beats - roll, root + static_cast<float>(chord.tones[i]),
                                   hit.velocity});
                }
            }
    return out;
}

std::vector<Note> repeat(const std::vector<Note>& pattern, float period, float fromBeat, float toBeat) {
    std::vector<Note> out;
    for (float base = fromBeat; base < toBeat; base += period)
        for (const Note& note : pattern)
            if (base + note.beat < toBeat) out.push_back({base + note.beat, note.beats, note.midi, note.velocity});
    return out;
}

std::vector<Note> operator+(std::vector<Note> first, const std::vector<Note>& second) {
    // The lists are joined without sorting by beat, so describe() shows the notes in the order
    // they were joined.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string describe(const Score& score) {
    std::ostringstream out;
    out << score.title << ": " << score.bpm << " bpm, " << score.beatsPerBar << "/4, " << score.bars() << " bars ("
        << score.loopSeconds() << " s):";
    for (const Section& section : score.sections) out << ' ' << section.label << '(' << section.bars << ')';
    out << '\n';
    for (const Part& part : score.parts) {
        // A drum's note number is only its pitch setting, so a note name would mean nothing.
        if (isDrum(part.instrument)) continue;
        out << "  " << part.name << ':';
        int bar = -1;
        for (const Note& note : part.notes) {
            const int noteBar = static_cast<int>(note.beat / static_cast<float>(score.beatsPerBar));
            // Starting from -1 gives the first note no separator. Silent bars in between print
            // nothing of their own, so one separator can span several bars.
            if (noteBar != bar) out << (bar < 0 ? " " : " | ");
            bar = noteBar;
            out << nameOf(note.midi) << ' ';
        }
        out << '\n';
    }
    return out.str();
}

}  // namespace soundgen
